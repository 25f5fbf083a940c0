#pragma once

#include "engine/Engine.h"

namespace engine {

/// Loads every kind of content that the program uses, so that a bad file stops the start and not a
/// game. Throws `ContentError`.
void LoadAllContent();

namespace detail {

bool RegisterContent(void (*load)());

template <class T>
struct ContentHolder : System {
    static inline const bool registered = RegisterContent([] { Engine::Use<ContentHolder>(); });
    const T value = T::Load();
};

}  // namespace detail

/// The shared, read-only content of type `T`, made once by `static T T::Load()`. It outlives every node.
template <class T>
const T& Content() {
    (void)detail::ContentHolder<T>::registered;
    return Engine::Use<detail::ContentHolder<T>>().value;
}

}  // namespace engine
