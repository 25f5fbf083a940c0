/*
 * Keeps all nodes under two hidden roots and gives their components starts, updates and pause
 * calls. `RunStarts` turns queued components into entries of both update lists, and the update
 * passes call these and then thin the lists out. Destroying goes in two steps: `Destroy` empties a
 * root, while the memory of nodes handed to `QueueFree` is held until `FreeDestroyed`.
 */
#include "engine/core/Stage.h"

namespace engine {

Stage::Stage() : _scene(new Node("Scene", nullptr)), _survivors(new Node("Survivors", nullptr)) {
    _scene->_activeInHierarchy = _survivors->_activeInHierarchy = true;
}

void Stage::ReplaceScene(const std::function<void(Node&)>& build) {
    DestroyChildren(*_scene);
    FreeDestroyed();
    // The root is inactive while `build` runs, so the new nodes are wired up before `EndAuthoring`
    // wakes them.
    _scene->_authoring = true;
    _scene->_activeInHierarchy = false;
    build(*_scene);
    _scene->EndAuthoring();
}

void Stage::DestroyAll() {
    // A survivor's last words may still make a node in the scene.
    while (_scene->ChildCount() + _survivors->ChildCount() > 0) {
        DestroyChildren(*_scene);
        DestroyChildren(*_survivors);
    }
    FreeDestroyed();
}

void Stage::DestroyChildren(Node& root) {
    while (root.ChildCount() > 0) {
        for (Node* child : root.Children()) child->Destroy();
    }
}

void Stage::RunStarts() {
    for (std::size_t i = 0; i < _starting.size(); ++i) {  // a start may queue more
        Component* component = _starting[i].Get();
        // Skips what was destroyed or stopped since it was queued, and a component queued twice.
        // The queue is cleared below, so a stopped one must be queued again to start.
        if (!component || !component->_running || component->_started) continue;
        // Set before `Start` runs, so that a second entry made during it is passed over.
        component->_started = true;
        _updating.push_back(component);
        _lateUpdating.push_back(component);
        component->Start();
    }
    _starting.clear();
}

void Stage::RunUpdates() {
    Run(_updating, &Component::Update, &Component::_updates);
}

void Stage::RunLateUpdates() {
    Run(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
}

void Stage::Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted) {
    // `RunStarts` appends to these lists, so a hook must not call it: growth would invalidate this
    // loop.
    for (const auto& entry : list) {
        Component* component = entry.Get();
        if (component && component->_running) (component->*hook)();
    }
    // A component that is merely not running keeps its place; only a dead one, or one whose flag
    // is false, leaves.
    std::erase_if(list, [wanted](const auto& entry) { return !entry || !(entry.Get()->*wanted); });
}

void Stage::SendPause(bool paused) {
    std::vector<Component*> all;
    _survivors->CollectComponents(all);
    _scene->CollectComponents(all);
    // These are plain pointers, so no handler may cause `FreeDestroyed` to run before the loop
    // ends.
    for (Component* component : all) {
        if (component->IsAlive() && component->_awake) component->OnApplicationPause(paused);
    }
}

void Stage::FreeDestroyed() {
    // All are taken out before any is freed, because one may lie inside another.
    std::vector<std::unique_ptr<Node>> detached;
    for (Node* node : std::exchange(_destroyed, {})) detached.push_back(node->Detach());
}

}  // namespace engine
