#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/System.h"

namespace engine {

/// Holds every node, and gives components their starts and updates. The engine's own; games go
/// through `SceneManager`.
class Stage : public System {
public:
    Stage();

    /// The hidden parents of the top-level nodes.
    Node& Scene() { return *_scene; }
    Node& Survivors() { return *_survivors; }

    /// Destroys the scene, lets `build` author the next one and wakes it.
    void ReplaceScene(const std::function<void(Node&)>& build);
    /// The scene first, then the survivors.
    void DestroyAll();

    void QueueStart(Component& component) { _starting.push_back(component); }
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void SendPause(bool paused);

    void QueueFree(Node& node) { _destroyed.push_back(&node); }
    void FreeDestroyed();

private:
    static void DestroyChildren(Node& root);
    static void Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted);

    std::unique_ptr<Node> _scene;
    std::unique_ptr<Node> _survivors;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Node*> _destroyed;
};

}  // namespace engine
