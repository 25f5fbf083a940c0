#pragma once

#include "engine/core/Node.h"

namespace engine {
class Popup;
class Text;
}  // namespace engine

/// Opens when two objects of the highest level merge. The reward is paid as it opens, in the frame of
/// the merge that earns it, so that the saved box never lacks the pair while the wallet lacks the
/// reward; closing it clears the box.
class UnlockMaxPopup : public engine::Component {
public:
    int count = 1000;  ///< Coins paid on opening.
    engine::Ref<engine::Popup> popup;
    engine::Ref<engine::Text> valueText;

    /// Closes once: a second tap starts no second reset.
    void ClosePopup();
    bool IsPaid() const { return _paid; }

private:
    void Awake() override;
    void Start() override;

    bool _paid = false;
    bool _closed = false;
};
