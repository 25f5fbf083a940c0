#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// A function with an owner. Calling it does nothing when it is empty or the owner is gone, so it
/// may capture the owner's `this`.
///
///     Callback<int> a{this, &Hud::ShowScore};
///     Callback<> b{this, [this] { Close(); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            _function = std::move(function);
        }
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return _function && _owner; }
    bool IsOwnedBy(const Object* owner) const { return _owner.Get() == owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        auto function = _function;  // it may overwrite or free this callback while it runs
        function(args...);
    }

private:
    Ref<const Object> _owner;
    std::function<void(Args...)> _function;
};

}  // namespace engine
