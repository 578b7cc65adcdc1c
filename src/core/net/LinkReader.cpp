/*
 * Runs one thread that blocks on the current link and queues what arrives for `takeQueue`.
 * `follow` and `stop` close the link, which unblocks a pending receive. `m_mutex` guards the link,
 * the queue and the counters, but is not held while receiving.
 */
#include "core/net/LinkReader.h"

#include <utility>

#include "core/net/Link.h"

namespace kavo {

void LinkReader::start() {
    if (!m_thread.joinable()) m_thread = std::thread(&LinkReader::ReadThreadFunc, this);
}

void LinkReader::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Wakes a reader blocked in `receive`; without it the join below could wait for ever.
        if (m_link) m_link->close();
    }
    m_changed.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

std::shared_ptr<Link> LinkReader::link() const {
    const std::lock_guard lock(m_mutex);
    return m_link;
}

void LinkReader::follow(std::shared_ptr<Link> link) {
    const std::lock_guard lock(m_mutex);
    if (m_link) m_link->close();
    m_link = std::move(link);
    m_received = 0;
    m_changed.notify_one();
}

std::vector<Packet> LinkReader::takeQueue() {
    const std::lock_guard lock(m_mutex);
    m_queuedBytes = 0;
    return std::exchange(m_queue, {});
}

std::size_t LinkReader::receivedCount() const {
    const std::lock_guard lock(m_mutex);
    return m_received;
}

void LinkReader::ReadThreadFunc() {
    while (const std::shared_ptr<Link> link = waitForLink()) {
        std::optional<Packet> message = link->receive();
        const std::lock_guard lock(m_mutex);
        // A straggler of a link given up or replaced would be taken for an answer on the next one.
        if (!message || link != m_link || !link->isUp()) continue;
        // Its bytes and its place in the queue.
        const std::size_t size = sizeof(Packet) + message->getSize();
        // An exact fill is allowed. With 1000 bytes left, a size of 1001 drops this message and
        // the link, while the messages already queued stay.
        if (m_queuedBytes + size > kMaxQueuedBytes) {
            link->close();
            continue;
        }
        m_queuedBytes += size;
        m_queue.push_back(std::move(*message));
        ++m_received;
    }
}

std::shared_ptr<Link> LinkReader::waitForLink() {
    std::unique_lock lock(m_mutex);
    // The predicate passes over a lost link, so a dead one is not read in a loop.
    m_changed.wait(lock, [this] { return m_stopping || (m_link && m_link->isUp()); });
    return m_stopping ? nullptr : m_link;
}

}  // namespace kavo
