#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/ingame/InGameUnlockData.h"

class IconResize;
namespace engine {
class Popup;
class Text;
}  // namespace engine

/// Pays the coins of the levels reached since it last closed, as the level display recorded them.
class UnlockPopup : public engine::Component {
public:
    static inline engine::Event<> OnClose;

    engine::Ref<engine::Popup> popup;
    std::vector<InGameUnlockData> unlockDatas;
    engine::Template<IconResize> iconTarget;
    engine::Ref<engine::Node> iconHolder;
    engine::Ref<engine::Node> coinIcon;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Node> adsIcon;
    engine::Ref<engine::Node> handClick;  ///< Points at the first collect.
    int currentLevel = 0;
    int numCoin = 0;
    int numChest = 0;

    void ClosePopup();
    /// Pays the same as `ClosePopup`, once.
    void DoubleCollect() { ClosePopup(); }
    void OpenChest() {}
    /// The first row for that level, or null.
    const InGameUnlockData* GetUnlockData(int level) const;

private:
    void Start() override;

    bool _closed = false;
};
