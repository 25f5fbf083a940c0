#include "game/home/shop/ShopController.h"

#include "engine/ui/UiTweens.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/services/EventTracking.h"

void ShopController::Awake() {
    OpenObjectView();
}

void ShopController::OpenPopup() {
    PopupBase::OpenPopup();
    if (ShopSpecial::Instance) ShopSpecial::Instance->UpdateShopHelper();
    EventTracking::OnClick_Home_Store();
}

void ShopController::EnableCanvas(engine::CanvasGroup& group) {
    group.alpha = 1;
    group.blocksRaycasts = true;
    group.interactable = true;
}

void ShopController::DisableCanvas(engine::CanvasGroup& group) {
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
}

void ShopController::UpdateLayout(engine::LayoutGroup& group) {
    group.Rebuild();
}

void ShopController::ShowTab(bool objects) {
    engine::Ref<engine::CanvasGroup> shown = objects ? objectThemeView : specialView;
    engine::Ref<engine::CanvasGroup> hidden = objects ? specialView : objectThemeView;
    if (shown) EnableCanvas(*shown);
    if (hidden) DisableCanvas(*hidden);
    if (auto layout = objects ? objectThemeLayout : specialLayout) UpdateLayout(*layout);

    engine::Ref<engine::SpriteSwapper> active = objects ? objectSwaper : specialSwaper;
    engine::Ref<engine::SpriteSwapper> other = objects ? specialSwaper : objectSwaper;
    if (active) active->ShowEnabled();
    if (other) other->ShowDisabled();
    for (auto [swapper, size] : {std::pair{active, tabScaleTarget}, std::pair{other, tabScaleOrigin}}) {
        if (!swapper) continue;
        if (auto* rect = swapper->GetNode().Get<engine::RectTransform>()) {
            engine::tween::SizeDelta(*rect, size, duration);
        }
    }
}

void ShopController::OpenObjectView() {
    ShowTab(true);
}

void ShopController::OpenSpecialView() {
    ShowTab(false);
}

void ShopController::GoToIAP() {
    OpenSpecialView();
    if (specialContent) specialContent->SetAnchoredPosition({specialContent->AnchoredPosition().x, 0});
}
