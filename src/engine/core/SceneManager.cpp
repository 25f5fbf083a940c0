/*
 * Keeps scene builders by name and changes scenes in two steps. A load request only records the
 * name and a shared SceneLoad; ApplyRequest later has Stage replace the scene and run the builder.
 * A request is pending for as long as the load pointer is set.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"

namespace engine::SceneManager {
namespace {

constexpr float kHeldBackProgress = 0.9f;

struct Scenes : System {
    std::map<std::string, Builder> builders;
    std::string active;
    std::uint64_t made = 0;
    std::string requested;
    std::shared_ptr<SceneLoad> load;
};

Scenes& State() {
    return Engine::Use<Scenes>();
}

}  // namespace

void Register(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

void LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}

std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    if (State().builders.contains(name)) {
        State().requested = name;
        // Replaces a pending request, whose own SceneLoad then never reads as done.
        State().load = load;
    } else {
        Log::Error("There is no scene named \"{}\"", name);
    }
    return load;
}

void LoadSceneNow(const std::string& name) {
    LoadScene(name);
    ApplyRequest();
}

void ApplyRequest() {
    Scenes& scenes = State();
    if (!scenes.load) return;
    scenes.load->progress = kHeldBackProgress;
    // The request stays pending, so the next call tries it again.
    if (!scenes.load->allowSceneActivation) return;

    // Taken out before the build, so that a scene requested by the builder stays pending for a
    // later call. The name is copied below for the same reason.
    const auto load = std::exchange(scenes.load, nullptr);
    Engine::Use<Stage>().ReplaceScene([&scenes, name = scenes.requested](Node& scene) {
        scenes.active = name;
        ++scenes.made;
        scenes.builders.at(name)(scene);
    });
    load->progress = 1;
    load->isDone = true;
}

const std::string& ActiveSceneName() {
    return State().active;
}

std::uint64_t ScenesMade() {
    return State().made;
}

Node& CreateNode(std::string name) {
    return Engine::Use<Stage>().Scene().AddChild(std::move(name));
}

std::vector<Node*> Roots() {
    auto roots = Engine::Use<Stage>().Survivors().Children();
    Engine::Use<Stage>().Scene().ForEachChild([&](Node& node) { roots.push_back(&node); });
    return roots;
}

}  // namespace engine::SceneManager
