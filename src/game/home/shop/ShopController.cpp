#include "game/home/shop/ShopController.h"

#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiTweens.h"
#include "game/home/shop/ShopCatalog.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"

namespace {

/// After the wheel's, which home reads first.
constexpr double kReadAheadAfter = 1;

}  // namespace

void ShopController::Awake() {
    OpenObjectView();
}

void ShopController::Start() {
    StartRoutine(ReadAhead());
}

// A theme's row shows one of its characters, which takes longer than a frame to read; the shop's first
// opening would wait for it. The characters of the themes not in play are read once home has settled.
// The theme in play is left to the game: a picture read ahead gets only the copies that it is first
// drawn at, and the game draws those characters at several sizes.
engine::Routine ShopController::ReadAhead() {
    co_await engine::Seconds(kReadAheadAfter);
    const std::string inPlay =
        GameManager::Instance ? GameManager::Instance->userData.currentObjectThemeID : "";
    auto& graphics = engine::Engine::Use<engine::Graphics>();
    for (const ShopObjectData& theme : engine::Content<ShopCatalog>().objectThemes) {
        if (theme.ID != inPlay) graphics.Prefetch(theme.sprite);
    }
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
