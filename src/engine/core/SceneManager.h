#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

/// A scene change that the caller can hold back.
struct SceneLoad {
    bool allowSceneActivation = true;
    float progress = 0;  ///< 0.9 while it is held back, 1 once the scene runs.
    bool isDone = false;
};

/// Scenes by name. A change happens at the end of the frame: the old scene is destroyed, then the new
/// one is built and wakes in authored order.
namespace SceneManager {

/// Fills a scene: the children that it adds to `scene` are the scene's top-level nodes.
using Builder = std::function<void(Node& scene)>;

void Register(std::string name, Builder builder);
/// An unknown name is logged and changes nothing. Of two requests in a frame the later wins.
void LoadScene(const std::string& name);
std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
/// For the host, between frames.
void LoadSceneNow(const std::string& name);

const std::string& ActiveSceneName();
/// How many scenes have been made so far, a scene made again, as a game replayed, counted anew.
std::uint64_t ScenesMade();

/// A new, running node at the top of the active scene.
Node& CreateNode(std::string name);
/// The top-level nodes: those that survive scene changes, then the scene's.
std::vector<Node*> Roots();

/// Every such component, inactive ones included. A slow search, for tools and tests.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Node* root : Roots()) {
        for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}
template <class T>
T* Find() {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// The engine's own: carries out a requested change.
void ApplyRequest();

}  // namespace SceneManager
}  // namespace engine
