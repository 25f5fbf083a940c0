#include "engine/ui/SceneTransition.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// Above every other canvas.
constexpr int kFadeOrder = 30000;

/// The fade itself: darkens the screen, changes the scene, lifts again and goes. It counts unscaled
/// time, so a paused game (time scale 0) can still leave.
class Fade : public Component {
public:
    std::string scene;
    float half = 0.25f;
    Ref<Image> cover;

private:
    void Update() override {
        _elapsed += Time::UnscaledDeltaTime();
        const float progress = half > 0 ? std::min(1.f, _elapsed / half) : 1;
        cover->color.a = _loaded ? 1 - progress : progress;
        if (progress < 1) return;
        if (_loaded) return GetNode().Destroy();
        _loaded = true;
        _elapsed = 0;
        SceneManager::LoadScene(scene);
    }

    float _elapsed = 0;
    bool _loaded = false;
};

Ref<Node>& Running() {
    static Ref<Node> running;  // reads as absent once the fade, or the engine, is gone
    return running;
}

}  // namespace

void SceneTransition::PerformTransition() {
    GoTo(scene);
}

void SceneTransition::ReloadScene() {
    GoTo(SceneManager::ActiveSceneName());
}

bool SceneTransition::IsRunning() {
    return bool(Running());
}

void SceneTransition::GoTo(const std::string& sceneName) {
    if (IsRunning()) return;
    Node& node = SceneManager::CreateNode("SceneTransition");
    node.DontDestroyOnLoad();
    node.Add<Canvas>().sortingOrder = kFadeOrder;
    node.Add<CanvasScaler>();
    Node& coverNode = node.AddChild("Cover");
    auto& cover = coverNode.Add<Image>();
    cover.GetRect().Stretch();
    cover.color = color.WithAlpha(0);
    cover.raycastTarget = true;  // nothing is tapped while the scene changes
    auto& fade = node.Add<Fade>();
    fade.scene = sceneName;
    fade.half = duration / 2;
    fade.cover = cover;
    Running() = node;
}

}  // namespace engine
