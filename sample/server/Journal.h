// The most recent of a stream of events, oldest first. Bounded, since a game may run for hours.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace kavo::server {

// Safe to use from any thread.
template <class Event>
class Journal {
public:
    void add(Event event) {
        const std::lock_guard lock(m_mutex);
        if (m_events.size() == kCapacity) m_events.pop_front();
        m_events.push_back(std::move(event));
    }

    std::vector<Event> events() const {
        const std::lock_guard lock(m_mutex);
        return {m_events.begin(), m_events.end()};
    }

    void clear() {
        const std::lock_guard lock(m_mutex);
        m_events.clear();
    }

private:
    static constexpr std::size_t kCapacity = 4096;

    mutable std::mutex m_mutex;
    std::deque<Event> m_events;
};

}  // namespace kavo::server
