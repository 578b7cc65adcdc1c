// The reader thread: receives from whichever link is current and queues the messages. Safe to use from any thread.
//
// Nothing takes the queue while the app is in the background, so it is bounded: a link that would fill it past
// `kMaxQueuedBytes` is dropped, and the next request connects again.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/net/Packet.h"

namespace kavo {

class Link;

class LinkReader {
public:
    // In the foreground a frame takes the queue before it holds a megabyte. In the background this holds a whole
    // publisher's tables many times over; what comes after the link is dropped is asked for again.
    static constexpr std::size_t kMaxQueuedBytes = std::size_t{32} << 20;

    ~LinkReader() { stop(); }

    void start();
    // Closes the link and waits for the thread to end.
    void stop();

    // The newest link that came up, whether or not it still is; null before the first.
    std::shared_ptr<Link> link() const;
    // Closes the link read so far and turns to this one.
    void follow(std::shared_ptr<Link> link);

    std::vector<Packet> takeQueue();
    // How many messages of the current link have been queued.
    std::size_t receivedCount() const;

private:
    void ReadThreadFunc();
    std::shared_ptr<Link> waitForLink();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<Link> m_link;
    std::vector<Packet> m_queue;
    // What the queue takes in memory.
    std::size_t m_queuedBytes = 0;
    std::size_t m_received = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace kavo
