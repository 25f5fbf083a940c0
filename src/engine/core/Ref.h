#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Anything that a `Ref` can point at, and so anything that can own a callback, a routine or a tween.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *_alive; }

protected:
    /// Makes every handle read as absent, ahead of the moment at which the memory is freed.
    void Expire() { *_alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Throws `std::logic_error`: using an absent handle is a fault in the program.
[[noreturn]] void FailOnAbsentRef(const std::type_info& handle);

/// A checked handle that owns nothing and reads as absent once its target is destroyed.
/// `T` may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target) _alive = static_cast<const Object*>(target)->_alive;
    }
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. Don't keep the pointer.
    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) FailOnAbsentRef(typeid(Ref));
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace engine
