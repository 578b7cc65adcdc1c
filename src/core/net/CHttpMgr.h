// Downloads files one at a time on a worker thread, and hands their progress and results to the main thread.
//
//     auto unit = CHttpUnit::download(url, folder + getfilenamefromurl(url), "version.txt");
//     unit->onCompleted = guarded(this, [this](const CHttpHandle& result) { onHttpCompleted(result); });
//     CHttpMgr::getInstance()->send(unit);
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "core/net/CHttpUnit.h"

namespace kavo {

class CHttpMgr {
public:
    static CHttpMgr* getInstance();
    // Breaks off a running download; requests still waiting are dropped without a callback.
    static void destroyInstance();

    CHttpMgr();
    ~CHttpMgr();

    // Starts the worker unless it runs already. False when it cannot be started.
    bool lazyInitThreadSemphore();
    void send(std::shared_ptr<CHttpUnit> unit);
    // Once a frame: delivers at most one progress report, then at most one result.
    void update();

    // Whether every request sent so far has its result, delivered or not.
    bool isIdle() const;

private:
    void HttpWorkerThread();
    std::shared_ptr<CHttpUnit> waitForRequest();
    void noteProgress(const std::shared_ptr<CHttpUnit>& unit, std::uint32_t total, std::uint32_t received);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    // The running request stays at the front until it has its result.
    std::deque<std::shared_ptr<CHttpUnit>> m_requests;
    std::deque<std::shared_ptr<CHttpUnit>> m_progressed;
    std::deque<CHttpHandle> m_results;
    std::atomic<bool> m_quitting = false;
    std::thread m_worker;
};

}  // namespace kavo
