#pragma once

#include "engine/core/Node.h"

namespace Velmora {

/// The base of a component that exists once and is reached from anywhere. The first one to wake is
/// the instance; a later one destroys its own node. An override of `Awake` calls this one first.
template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    bool isDontDestroyOnLoad = false;

protected:
    void Awake() override {
        if (Instance) {
            GetNode().Destroy();
        } else {
            Instance = static_cast<T*>(this);
        }
        if (isDontDestroyOnLoad) GetNode().DontDestroyOnLoad();
    }
};

}  // namespace Velmora
