// Reference counting for main-thread objects: the `Object` base, the owning `Ref` and the observing `WeakRef`.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace kavo {

struct LifeRecord;

// Lives on the heap (see `makeRef`) and dies when its last `Ref` lets go.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class>
    friend class Ref;
    friend class LifeWatch;

    void retain() const { ++m_references; }
    void release() const;

    // A new object holds one reference, which `makeRef` adopts; its constructor can thus hand it out safely.
    mutable int m_references = 1;
    mutable LifeRecord* m_life = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : m_pointer(object), m_object(object) {
        if (m_object) m_object->retain();
    }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) {
        if (m_object) m_object->retain();
    }
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    bool operator==(const Ref& other) const { return m_pointer == other.m_pointer; }
    bool operator==(const T* other) const { return m_pointer == other; }
    void reset() { *this = nullptr; }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref made(new T(std::forward<Args>(args)...));
        --made.m_object->m_references;
        return made;
    }

private:
    T* m_pointer = nullptr;
    // Kept beside the typed pointer so that a `Ref` member needs only a declaration of its class.
    const Object* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::make(std::forward<Args>(args)...);
}

// Constructs a T and runs its `init` with the arguments; null when that fails. The body of every `create()`.
template <class T, class... Args>
Ref<T> makeInitialized(Args&&... args) {
    Ref<T> object = makeRef<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// Tells whether an object is still alive, without keeping it so.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Object* object);
    LifeWatch(const LifeWatch& other);
    LifeWatch& operator=(LifeWatch other) noexcept;
    ~LifeWatch();

    bool alive() const;

private:
    LifeRecord* m_record = nullptr;
};

// Reads null from the moment its object starts to be destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(U* object) : m_pointer(object), m_watch(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& object) : WeakRef(object.get()) {}

    T* get() const { return m_watch.alive() ? m_pointer : nullptr; }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = nullptr; }

private:
    T* m_pointer = nullptr;
    LifeWatch m_watch;
};

// Wraps a callback that may outlive `owner`: it does nothing once the owner is gone, and holds it while it runs.
template <class Function>
auto guarded(Object* owner, Function function) {
    return [weak = WeakRef<Object>(owner), function = std::move(function)](
               auto&&... args) mutable -> decltype(void(function(std::forward<decltype(args)>(args)...))) {
        if (const Ref<Object> held = weak.lock()) function(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace kavo
