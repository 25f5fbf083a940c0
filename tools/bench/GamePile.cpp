#include "GamePile.h"

#include <filesystem>

#include "engine/core/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "game/box/Spawner.h"
#include "game/foundation/SceneNames.h"
#include "platform/Platform.h"

namespace bench {
namespace {

constexpr float kStep = 1.f / 60;

std::string FreshFolder(int objects) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("tumblejar-bench-" + std::to_string(objects));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace

GamePile::GamePile(int objects, int width, int height) : _folder(FreshFolder(objects)) {
    app::Options options;
    options.dataDir = _folder;
    options.width = width;
    options.height = height;
    options.sandboxed = true;
    _app = std::make_unique<app::Application>(options);
    // A jar this full is long past the first game's lesson, whose dimmed sheet would be drawn too.
    platform::Store().Save("Tutorial_Gameplay", false);
    _app->Start(kGameScene);
    // A pile at rest would sleep and cost nothing. The bare pile is kept awake the same way, so that
    // the bench times the game's frame and not a walk of its own that wakes every body.
    engine::Engine::Use<engine::PhysicsWorld>().Box2D().SetAllowSleeping(false);
    for (int frame = 0; frame < 30; ++frame) _app->Step(kStep, false);  // the layout has run

    Spawner& spawner = *Spawner::Instance;
    engine::Node* glass = nullptr;
    for (engine::Node* root : engine::SceneManager::Roots()) {
        if (root->name == "GameHolder") glass = root->Find("Glass");
    }
    _inside = glass->WorldTransform().Bounds({{-2.7f, -3.3f}, {2.7f, 3.3f}});

    const ObjectData& smallest = ObjectCatalog::SelectedTheme().Level(1);
    const int perRow = 9;
    for (int i = 0; i < objects; ++i) {
        ObjectData& identity = _identities.emplace_back(smallest);
        identity.ID = "bench_" + std::to_string(i);
        const engine::Vec2 at{
            _inside.min.x + 0.3f + 0.6f * float(i % perRow),
            _inside.min.y + 0.3f + 0.6f * float(i / perRow)};  // NOLINT(bugprone-integer-division): rows
        DropObject& object = engine::Instantiate(spawner.objectPrefab, at, &spawner.GetNode());
        object.OnLoadGame();
        object.Init(&identity);
    }
    for (int frame = 0; frame < 180; ++frame) Frame(false);  // let the pile settle
}

GamePile::~GamePile() {
    _app.reset();
    std::filesystem::remove_all(_folder);
}

void GamePile::Frame(bool draw) {
    _app->Step(kStep, draw);
    if (draw) engine::Engine::Use<engine::Graphics>().WaitUntilDrawn();
}

std::vector<BarePile::Circle> GamePile::Circles() const {
    std::vector<BarePile::Circle> circles;
    for (const auto& object : Spawner::Instance->GetObjects()) {
        circles.push_back({object->GetNode().Position(), object->GetRadius()});
    }
    return circles;
}

}  // namespace bench
