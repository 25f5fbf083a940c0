#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

/// A camera and a reference canvas on a screen of the given shape, and a pointer to work them with.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(int width = 540, int height = 960) {
        Screen::Configure(width, height);
        camera = &SceneManager::CreateNode("Camera").Add<Camera>();
        Node& node = SceneManager::CreateNode("Canvas");
        canvas = &node.Add<Canvas>();
        node.Add<CanvasScaler>();
    }

    void Run(int frames = 1) {
        while (frames-- > 0) engine.Frame();
    }

    /// A rectangle on the canvas, `at` from its middle, in canvas units.
    Node& AddRect(const std::string& name, Vec2 at, Vec2 size, Node* parent = nullptr) {
        Node& node = (parent ? *parent : canvas->GetNode()).AddChild(name);
        node.Add<RectTransform>().SetSizeDelta(size).SetAnchoredPosition(at);
        return node;
    }
    /// A button that counts its clicks.
    Button& AddButton(const std::string& name, Vec2 at, Vec2 size = {200, 120}, Node* parent = nullptr) {
        Node& node = AddRect(name, at, size, parent);
        node.Add<Image>();
        Button& button = node.Add<Button>();
        button.onClick.Subscribe(&node, [this, &node] { ++clicks[node.name]; });
        return button;
    }

    /// The screen position of a point of the canvas.
    Vec2 ScreenOf(const Node& node, Vec2 local = Vec2(0)) const {
        return Canvas::WorldToScreen(node.WorldTransform().Apply(local));
    }

    void Press(Vec2 screen) {
        Input::FeedPress(screen);
        Run();
    }
    void MoveTo(Vec2 screen) {
        Input::FeedMove(screen);
        Run();
    }
    void Release(Vec2 screen) {
        Input::FeedRelease(screen);
        Run();
    }
    void Tap(Vec2 screen) {
        Press(screen);
        Release(screen);
    }

    Engine engine;
    Camera* camera;
    Canvas* canvas;
    std::map<std::string, int> clicks;
};

}  // namespace engine
