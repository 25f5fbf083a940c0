#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteSwapper.h"
#include "game/foundation/PopupBase.h"

/// The shop panel of the home screen, with its two tabs: the object themes, and the special page of
/// coin packs, boosters and backgrounds. The tab chosen last stays chosen while the scene lives.
class ShopController : public PopupBase {
public:
    engine::Ref<engine::CanvasGroup> objectThemeView;
    engine::Ref<engine::CanvasGroup> specialView;
    engine::Ref<engine::LayoutGroup> objectThemeLayout;
    engine::Ref<engine::LayoutGroup> specialLayout;
    engine::Ref<engine::SpriteSwapper> objectSwaper;  ///< The enabled look marks the active tab.
    engine::Ref<engine::SpriteSwapper> specialSwaper;
    engine::Ref<engine::RectTransform> specialContent;  ///< What the special page scrolls.
    engine::Vec2 tabScaleOrigin{539, 127.5f};
    engine::Vec2 tabScaleTarget{539, 180};

    void OpenPopup() override;
    void OpenObjectView();
    void OpenSpecialView();
    /// The special tab, scrolled to its top, where the coin packs are.
    void GoToIAP();
    void EnableCanvas(engine::CanvasGroup& group);
    void DisableCanvas(engine::CanvasGroup& group);
    void UpdateLayout(engine::LayoutGroup& group);

private:
    void Awake() override;
    void Start() override;
    engine::Routine ReadAhead();
    void ShowTab(bool objects);
};
