#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Calls its listeners synchronously, in order of subscription. A subscription ends with its owner.
/// A listener added during a raise waits for the next one; one removed during a raise is not called.
template <class... Args>
class Event {
public:
    void Subscribe(Callback<Args...> listener) {
        std::erase_if(_listeners, [](const auto& entry) { return !*entry; });
        _listeners.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
    }
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        Subscribe({owner, std::move(function)});
    }

    void Unsubscribe(const Object* owner) {
        for (auto& listener : _listeners) {
            if (listener->IsOwnedBy(owner)) *listener = nullptr;
        }
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) (*listener)(args...);
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> _listeners;
};

}  // namespace engine
