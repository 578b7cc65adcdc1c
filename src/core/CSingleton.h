// One instance of a class, created on first use and kept until the game shuts down. Main thread only.
#pragma once

#include <memory>

namespace kavo {

// Destroys every instance made so far, the newest first.
void destroySingletons();
void onDestroySingletons(void (*destroy)());

template <class T>
class CSingleton {
public:
    static T* getMe() {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            onDestroySingletons(destroy);
        }
        return s_instance.get();
    }

    static T* getInstance() { return getMe(); }

    // The instance if there is one. For destructors and others that must not cause its creation.
    static T* existing() { return s_instance.get(); }
    // The next `getMe` makes a new one.
    static void destroy() { s_instance.reset(); }

private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace kavo
