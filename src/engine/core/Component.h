#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {

class Node;

/// A piece of behaviour on a node. Make one with `Node::Add`; it lives as long as its node.
///
/// Whatever a component starts here (routines, delayed calls, subscriptions) ends with it, so there is
/// nothing to undo in `OnDestroy`.
class Component : public Object {
public:
    /// Not yet available in the constructor; use `OnAttach` or `Awake`.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the first step at once. Deactivating the node ends the routine; an inactive one starts none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a member function or a lambda after that much scaled time, also on an inactive node.
    template <class Function>
    RoutineHandle Invoke(Function function, double seconds) {
        return InvokeCallback(Bind<>(std::move(function)), seconds);
    }

    /// Subscribes a member function or a lambda for the life of this component.
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function function) {
        event.Subscribe(Bind<Args...>(std::move(function)));
    }

    /// A member function or a lambda as a callback owned by this component.
    template <class... Args, class Function>
    Callback<Args...> Bind(Function function) {
        auto* owner = OwnerFor(function);  // before the function is moved away
        return {owner, std::move(function)};
    }

protected:
    /// Inside `Node::Add`, even while the node is inactive or still being authored.
    virtual void OnAttach() {}
    /// Once, when the node is first active in a running scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Inside the call that destroys the node, while handles still work. Only after an `Awake`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The node has got another parent. Also reaches components that have not woken.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Stage;

    // The defaults take the component off the list, so that one with nothing to do costs nothing.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    template <class Member, class Self>
    Self* OwnerFor(Member Self::*) {
        return static_cast<Self*>(this);
    }
    template <class Function>
    Component* OwnerFor(const Function&) {
        return this;
    }

    RoutineHandle InvokeCallback(Callback<> callback, double seconds);
    /// Sends whichever of wake-up, enable and disable is due.
    void Refresh();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _hasRoutines = false;
};

}  // namespace engine
