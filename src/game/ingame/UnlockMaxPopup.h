#pragma once

#include "engine/core/Node.h"

namespace engine {
class Popup;
class Text;
}  // namespace engine

/// Opens when two objects of the highest level merge. Closing it pays the reward and clears the box.
class UnlockMaxPopup : public engine::Component {
public:
    int count = 1000;  ///< Coins paid on closing.
    engine::Ref<engine::Popup> popup;
    engine::Ref<engine::Text> valueText;

    /// Pays once: a second tap, or the scene ending afterwards, pays nothing more.
    void ClosePopup();
    bool IsPaid() const { return _paid; }

private:
    void Start() override;
    /// A popup that goes with its scene, or with the game, still pays what it promised.
    void OnDestroy() override;
    void Pay();

    bool _paid = false;
};
