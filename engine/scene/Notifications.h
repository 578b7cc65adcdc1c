// Named events that any object can post or observe. An observer that has died is simply forgotten.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace kavo {

inline constexpr std::string_view kEventComeToBackground = "event_come_to_background";
inline constexpr std::string_view kEventComeToForeground = "event_come_to_foreground";

class Notifications {
public:
    // Replaces the owner's earlier callback for the event.
    void observe(Object& owner, std::string_view event, std::function<void()> callback);
    void stopObserving(const Object& owner, std::string_view event);
    void post(std::string_view event);
    void clear() { m_observers.clear(); }

private:
    struct Observer : Object {
        WeakRef<Object> owner;
        std::string event;
        std::function<void()> callback;
    };

    std::vector<Ref<Observer>> m_observers;
};

}  // namespace kavo
