#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// An object of the scene: a place in the hierarchy, a transform, and the components that give it
/// behaviour. A node owns its children and components; everything else holds a `Ref`.
///
/// While a scene or a template is being authored its nodes sleep, so they can be wired in any order.
/// On a running, active node `Add` wakes the component at once.
class Node final : public Object {
public:
    std::string name;
    int layer = 0;  ///< For camera masks and physics queries. A new child starts on its parent's.

    // Hierarchy. Walks pass over destroyed nodes.
    Node& AddChild(std::string childName);
    /// Null at the top of the scene.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// The topmost ancestor, or this node.
    Node& Root();
    /// Makes this node the last child of `parent`, or a top-level node for null.
    void SetParent(Node* parent, bool keepWorldTransform = true);
    /// A snapshot: the hierarchy may change while you walk it. Don't keep it past the frame.
    std::vector<Node*> Children() const;
    /// A walk without the snapshot, for visitors that leave the hierarchy alone.
    template <class Visitor>
    void ForEachChild(Visitor&& visit) const {
        for (const auto& child : _children) {
            if (child->IsAlive()) visit(*child);
        }
    }
    int ChildCount() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first descendant of that name, depth first, or null.
    Node* Find(std::string_view descendantName) const;
    bool IsWithin(const Node& ancestor) const;
    /// Grows whenever a node is added, moved, switched or destroyed or gains a component: a key for caches.
    static std::uint64_t HierarchyVersion();

    // Components. `T` may be an interface.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }
    /// On this node and its descendants, depth first, inactive ones included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree()) {
            if (auto* found = As<T>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The component as a `T`, or null: `dynamic_cast`, but it walks the classes of a kind of
    /// component once, not at each of the thousands of looks that a frame takes.
    template <class T>
    static T* As(Component* component) {
        if (!component) return nullptr;
        // Where the `T` lies in a component of each kind, none where it isn't one; by the kind.
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
        const auto [known, isNew] = offsets.try_emplace(&typeid(*component), kNone);
        if (isNew) {
            if (T* cast = dynamic_cast<T*>(component))
                known->second = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component);
        }
        if (known->second == kNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
    }

    // Life.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active with all its ancestors, in a running scene.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Idempotent. The subtree reads as absent from now on and is freed at the end of the frame.
    void Destroy();
    /// After that much scaled time.
    void Destroy(double seconds);
    /// Keeps this node's whole top-level tree when the scene changes.
    void DontDestroyOnLoad();

    // Transform. Angles are degrees, counter-clockwise.
    Vec2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec2 position) {
        _position = position;
        Moved();
    }
    void SetLocalRotation(float degrees) {
        _rotation = degrees;
        Moved();
    }
    void SetLocalScale(Vec2 scale) {
        _scale = scale;
        Moved();
    }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    Vec2 Position() const;
    float Rotation() const;
    Vec2 WorldScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float degrees);
    Transform2D LocalTransform() const { return Transform2D::From(_position, _rotation, _scale); }
    Transform2D WorldTransform() const;

    /// Counts every change of any node's transform or parent, so that a stamp taken from it tells
    /// whether a node has moved since: cheaper than computing and comparing its world transform.
    static std::uint64_t MoveCount() { return moveCount; }
    /// Whether this node or one of its ancestors has moved or changed parent since `stamp`.
    bool MovedSince(std::uint64_t stamp) const {
        for (const Node* node = this; node; node = node->_parent) {
            if (node->_movedAt > stamp) return true;
        }
        return false;
    }

private:
    friend class Stage;
    friend Node& InstantiateNode(const std::function<void(Node&)>& build, Node* parent);

    Node(std::string nodeName, Node* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& out) const;
    std::unique_ptr<Node> Detach();
    void EndAuthoring();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);
    void ExpireTree();
    void Moved() { _movedAt = ++moveCount; }

    inline static std::uint64_t moveCount = 0;

    Node* _parent;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    Vec2 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    std::uint64_t _movedAt = 0;  ///< The `moveCount` of this node's last move.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _authoring = false;
    bool _dying = false;
};

}  // namespace engine
