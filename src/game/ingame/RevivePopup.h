#pragma once

#include "engine/core/Node.h"

class HelperItemUI;
namespace engine {
class Popup;
class Text;
}  // namespace engine

/// The second chance of a game: a countdown, and three ways back into it, one per booster, each from
/// the stock or for an ad. When the count runs out the game ends.
class RevivePopup : public engine::Component {
public:
    int reviveTime = 5;      ///< Seconds of the countdown.
    float textScale = 1.2f;  ///< The number jumps to this size at each tick.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Popup> popup;
    engine::Ref<HelperItemUI> bombUI, eggUI, diceUI;
    float duration = 0.25f;  ///< Of the number's shrink back.

    /// The countdown has run out.
    void OnGameOver();
    /// Stops the countdown first, so a closed popup never ends the game.
    void ClosePopup();
    void GetBomb();
    void GetEgg();
    void GetDice();

private:
    struct Revive;
    static const Revive kBomb, kEgg, kDice;

    void Start() override;
    engine::Routine CountDown();
    void ShowCount(int left);
    void Use(const Revive& revive);
    void Reopen();
    void Revived();

    bool _closed = false;
};
