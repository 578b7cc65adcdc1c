#include "core/net/CHttpMgr.h"

#include <curl/curl.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "core/net/HttpDownload.h"

namespace kavo {
namespace {

std::unique_ptr<CHttpMgr> g_instance;

// An empty item when there is none.
template <class Item>
Item takeFirst(std::deque<Item>& queue) {
    if (queue.empty()) return {};
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

CHttpMgr* CHttpMgr::getInstance() {
    if (!g_instance) g_instance = std::make_unique<CHttpMgr>();
    return g_instance.get();
}

void CHttpMgr::destroyInstance() {
    g_instance.reset();
}

CHttpMgr::CHttpMgr() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CHttpMgr::~CHttpMgr() {
    {
        const std::lock_guard lock(m_mutex);
        m_quitting = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable()) m_worker.join();
    curl_global_cleanup();
}

bool CHttpMgr::lazyInitThreadSemphore() {
    try {
        if (!m_worker.joinable()) m_worker = std::thread(&CHttpMgr::HttpWorkerThread, this);
        return true;
    } catch (const std::system_error&) {
        logLine("Init HttpRequest Semaphore failed");
        return false;
    }
}

void CHttpMgr::send(std::shared_ptr<CHttpUnit> unit) {
    if (!lazyInitThreadSemphore() || !unit) return;
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(unit));
    m_wake.notify_one();
}

void CHttpMgr::update() {
    std::unique_lock lock(m_mutex);
    const std::shared_ptr<CHttpUnit> progressed = takeFirst(m_progressed);
    const CHttpHandle result = takeFirst(m_results);
    lock.unlock();

    if (progressed) progressed->onProgress(*progressed);
    if (result.unit && result.unit->onCompleted) result.unit->onCompleted(result);
}

bool CHttpMgr::isIdle() const {
    const std::lock_guard lock(m_mutex);
    return m_requests.empty();
}

void CHttpMgr::HttpWorkerThread() {
    while (std::shared_ptr<CHttpUnit> unit = waitForRequest()) {
        const auto progress = [this, &unit](std::uint32_t total, std::uint32_t received) {
            noteProgress(unit, total, received);
            return !m_quitting;
        };
        CHttpHandle result =
            unit->type == CHttpUnit::Type::Get ? processGetTask(unit, progress) : CHttpHandle{unit, true};
        // Let go first: the unit's callbacks hold main-thread objects, so this thread must never be its last owner.
        unit.reset();

        const std::lock_guard lock(m_mutex);
        m_requests.pop_front();
        m_results.push_back(std::move(result));
    }
}

std::shared_ptr<CHttpUnit> CHttpMgr::waitForRequest() {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_quitting || !m_requests.empty(); });
    return m_quitting ? nullptr : m_requests.front();
}

void CHttpMgr::noteProgress(const std::shared_ptr<CHttpUnit>& unit, std::uint32_t total, std::uint32_t received) {
    if (unit->totalSize == total && unit->receivedSize == received) return;
    unit->totalSize = total;
    unit->receivedSize = received;

    const std::lock_guard lock(m_mutex);
    if (unit->onProgress && std::ranges::find(m_progressed, unit) == m_progressed.end()) m_progressed.push_back(unit);
}

}  // namespace kavo
