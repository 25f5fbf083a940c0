/*
 * Keeps the tree of nodes: structure, activity, destruction and world transforms. A parent owns
 * its children, so moving a node means detaching it from one list and handing it to another.
 * Activity changes go through RefreshActivity, which marks a subtree and then refreshes the
 * components it touched. Destroy expires a subtree at once, so that walks pass over it, and leaves
 * the freeing to Stage. World values are worked out on demand by climbing the parents.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

std::uint64_t hierarchyVersion = 0;

/// What is left of `value` once `factor` is taken out; under a flattened parent, `fallback`.
float Without(float value, float factor, float fallback) {
    // A world scale of 6 under a parent's 2 gives a local 3. Under 0 no local scale could restore
    // the world one, so the old value stays.
    return factor == 0 ? fallback : value / factor;
}

}  // namespace

Node::Node(std::string nodeName, Node* parent) : name(std::move(nodeName)), _parent(parent) {}

std::uint64_t Node::HierarchyVersion() {
    return hierarchyVersion;
}

Node& Node::AddChild(std::string childName) {
    Node& child = *_children.emplace_back(new Node(std::move(childName), this));
    child.layer = layer;
    // Copied without a refresh, since a new node has no components to notify and starts switched
    // on.
    child._activeInHierarchy = _activeInHierarchy;
    if (!IsAlive()) child.Expire();
    ++hierarchyVersion;
    return child;
}

Node& InstantiateNode(const std::function<void(Node&)>& build, Node* parent) {
    Node& root = (parent ? *parent : Engine::Use<Stage>().Scene()).AddChild("Instance");
    root._authoring = true;
    // AddChild copied the parent's state. Left true, it would wake components during the build,
    // and EndAuthoring would find no change to announce.
    root._activeInHierarchy = false;
    build(root);
    root.EndAuthoring();
    return root;
}

Node& Node::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (!parent) parent = &Engine::Use<Stage>().Scene();
    if (_dying || !IsAlive()) return;
    if (!parent->IsAlive()) return Destroy();
    // IsWithin counts the node itself, so this also rejects a node as its own parent. A cycle
    // would make every climb through the parents endless.
    if (parent->IsWithin(*this)) throw std::logic_error("A node can't be put inside itself: " + name);

    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();
    // Detach looks in the current parent's list, so it must run before _parent changes, just as
    // the world values above must be read before.
    auto self = Detach();
    _parent = parent;
    Moved();
    parent->_children.push_back(std::move(self));
    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 above = parent->WorldScale();
        SetLocalScale({Without(scale.x, above.x, _scale.x), Without(scale.y, above.y, _scale.y)});
    }
    // Walked by index because a hook may add a component, and the vector may then reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged();
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the slot is erased; otherwise erasing would delete this node.
    auto self = std::move(*place);
    siblings.erase(place);
    ++hierarchyVersion;
    return self;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    ForEachChild([&](Node& child) { children.push_back(&child); });
    return children;
}

int Node::ChildCount() const {
    return int(std::ranges::count_if(_children, [](const auto& child) { return child->IsAlive(); }));
}

int Node::SiblingIndex() const {
    const auto siblings = _parent->Children();
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // Only living siblings use up the index. With A, a destroyed X and B, index 1 passes A,
    // ignores X and inserts before B. An index past the last sibling appends.
    const auto place = std::ranges::find_if(
        siblings, [&](const auto& sibling) { return sibling->IsAlive() && index-- <= 0; });
    siblings.insert(place, std::move(self));
}

void Node::SetAsLastSibling() {
    // The count still includes this node, so once it is detached the index lies past all living
    // siblings.
    SetSiblingIndex(_parent->ChildCount());
}

Node* Node::Find(std::string_view descendantName) const {
    for (Node* child : Children()) {
        if (child->name == descendantName) return child;
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    ++hierarchyVersion;
    added.OnAttach();
    if (!IsAlive()) added.Expire();
    added.Refresh();
    return added;
}

std::vector<Component*> Node::ComponentsInTree() const {
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void Node::CollectComponents(std::vector<Component*>& out) const {
    for (const auto& component : _components) out.push_back(component.get());
    ForEachChild([&](const Node& child) { child.CollectComponents(out); });
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ++hierarchyVersion;
    RefreshActivity();
}

void Node::EndAuthoring() {
    _authoring = false;
    ++hierarchyVersion;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The whole subtree is marked before any hook runs, so that a hook sees its children as they will be.
    std::vector<Component*> changed;
    MarkActivity(changed);
    for (Component* component : changed) component->Refresh();
}

void Node::MarkActivity(std::vector<Component*>& changed) {
    // Reads the parent's stored flag, so a parent must be marked before its children.
    const bool active = _activeSelf && !_authoring && !_dying && (!_parent || _parent->_activeInHierarchy);
    // An unchanged node ends the walk: a child switched off by itself stays off when its parent
    // wakes, and so does all below it.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) changed.push_back(component.get());
    ForEachChild([&](Node& child) { child.MarkActivity(changed); });
}

void Node::Destroy() {
    if (_dying || !IsAlive()) return;
    // Set first, so that a hook calling Destroy again returns at once and MarkActivity reads the
    // node as inactive.
    _dying = true;
    RefreshActivity();
    for (Component* component : ComponentsInTree()) {
        // Only components that have woken get OnDestroy, and clearing the flag first keeps it to
        // one call, even if a hook destroys a child of this node.
        if (std::exchange(component->_awake, false)) component->OnDestroy();
    }
    // Left until the hooks have run, so that handles into the subtree still work inside them.
    ExpireTree();
    ++hierarchyVersion;
    Engine::Use<Stage>().QueueFree(*this);
}

void Node::Destroy(double seconds) {
    Engine::Use<Scheduler>().Delay(*this, {this, [this] { Destroy(); }}, seconds);
}

void Node::ExpireTree() {
    ForEachChild([](Node& child) { child.ExpireTree(); });
    for (const auto& component : _components) component->Expire();
    Expire();
}

void Node::DontDestroyOnLoad() {
    Node& survivors = Engine::Use<Stage>().Survivors();
    if (!IsWithin(survivors)) Root().SetParent(&survivors, false);
}

Transform2D Node::WorldTransform() const {
    return Parent() ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::Position() const {
    return Parent() ? _parent->WorldTransform().Apply(_position) : _position;
}

float Node::Rotation() const {
    // The sum isn't wrapped: 350 under 20 reads as 370.
    return _parent ? _parent->Rotation() + _rotation : _rotation;
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec2 world) {
    SetLocalPosition(Parent() ? _parent->WorldTransform().Inverse().Apply(world) : world);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - _parent->Rotation());
}

}  // namespace engine
