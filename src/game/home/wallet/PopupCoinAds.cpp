/*
 * Leads from the popup to the shop's coin packs, and closes the popup even without a
 * HomeController.
 */
#include "game/home/wallet/PopupCoinAds.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/HomeController.h"

void PopupCoinAds::GoToShop() {
    if (HomeController::Instance) HomeController::Instance->OpenShopCoin();
    Sfx::Play("sfx_ui_open_popup");
    ClosePopup();
}

void PopupCoinAds::ClosePopup() {
    if (popup) popup->Close();
}
