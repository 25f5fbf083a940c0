#pragma once

#include "game/foundation/PopupBase.h"

namespace engine {
class CutoutMask;
class SpriteSwapper;
class Text;
}  // namespace engine

namespace Tutorial {

/// On the first visit of the home screen: dims all but the New game button, points a hand at it and
/// labels the play button "PLAY GAME". It stays until the scene is left.
class Tutorial_Home : public PopupBase {
public:
    engine::Ref<engine::Node> handTap;
    engine::Ref<engine::Node> deactiveUser;  ///< Blocks all input while the lesson sets itself up.
    engine::Ref<engine::CutoutMask> unmask;
    float delayHand = 0.5f;
    engine::Ref<engine::RectTransform> newGameBtn;
    engine::Ref<engine::Node> statScore;
    engine::Ref<engine::Node> logo;
    engine::Ref<engine::SpriteSwapper> playButton;
    engine::Ref<engine::Text> playText;

private:
    void Start() override;
    engine::Routine Focus();
    void ShowLogo() const;
};

}  // namespace Tutorial
