/*
 * Calls back the observers of a named event, holding their owners only weakly. `post` walks a
 * copy, so callbacks may observe or stop observing meanwhile.
 */
#include "scene/Notifications.h"

namespace kavo {

void Notifications::observe(Object& owner, std::string_view event, std::function<void()> callback) {
    stopObserving(owner, event);
    Observer& observer = *m_observers.emplace_back(makeRef<Observer>());
    observer.owner = &owner;
    observer.event = event;
    observer.callback = std::move(callback);
}

void Notifications::stopObserving(const Object& owner, std::string_view event) {
    for (const Ref<Observer>& observer : m_observers) {
        // Emptying the owner also silences the copies that a running `post` still walks.
        if (observer->owner == &owner && observer->event == event) observer->owner.reset();
    }
    std::erase_if(m_observers, [](const Ref<Observer>& observer) { return !observer->owner; });
}

void Notifications::post(std::string_view event) {
    for (const Ref<Observer>& observer : std::vector(m_observers)) {
        if (observer->event != event) continue;
        // Keeps the owner alive during its own callback.
        if (const Ref<Object> held = observer->owner.lock()) observer->callback();
    }
}

}  // namespace kavo
