/*
 * Sells a coin pack as a shop row. A priced pack pays on the click; an ad pack pays in
 * OnAdWatched, within a daily allowance held in the save store under two keys. The store is the
 * authority and adsCount a copy, read again before an ad is offered and before it pays.
 */
#include "game/home/shop/ShopIAPItem.h"

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

void ShopIAPItem::Init(const ShopIAPData& data) {
    currentData = data;
    if (data.maxAds > 0) maxAds = data.maxAds;
    if (title) title->SetText(data.itemName);
    if (icon) icon->sprite = data.icon;
    std::string contents = std::to_string(data.value) + " coin";
    if (data.chestCount > 0) contents += " + " + std::to_string(data.chestCount) + " chest";
    if (description) description->SetText(contents);

    if (adsBtn) adsBtn->SetActive(data.buyWithAds);
    if (priceBtn) priceBtn->SetActive(!data.buyWithAds);
    if (!data.buyWithAds) {
        if (priceText) priceText->SetText(fmt::format("{}$", data.price));
        return;
    }
    // The allowance starts over on a new calendar day, of any year.
    platform::SaveStore& store = platform::Store();
    const engine::DateTime now = engine::WallClock::Now();
    // With no day stored, yesterday stands in, so a first run counts as a new day and gets the
    // full allowance.
    const engine::DateTime lastDay = store.Load<engine::DateTime>(kLastDayKey, now.AddDays(-1));
    if (lastDay.Date() != now.Date()) {
        // The first ad row built that day refills the count from its own maxAds; later rows find
        // today's date and leave it.
        store.Save(kAdsCountKey, maxAds);
        store.Save(kLastDayKey, now);
    }
    adsCount = store.Load<int>(kAdsCountKey, maxAds);
    ShowToday();
}

void ShopIAPItem::ShowToday() {
    if (todayText) todayText->SetText("Today: " + std::to_string(adsCount) + "/" + std::to_string(maxAds));
}

void ShopIAPItem::OnClick() {
    if (!GameManager::Instance) return;
    if (!currentData.buyWithAds) {
        Sfx::Play("sfx_ui_click");
        GameManager::Instance->AddCoin(currentData.value);
        Grant();
        return;
    }
    // Another ad pack may have spent the shared allowance since this row was built.
    adsCount = platform::Store().Load<int>(kAdsCountKey, maxAds);
    ShowToday();
    if (adsCount <= 0) return;
    GameManager::Instance->ShowRewardAds(Bind(&ShopIAPItem::OnAdWatched), {}, "ShopIAPCoin");
}

void ShopIAPItem::OnAdWatched() {
    // Read again because the count may have changed while the ad ran. With 3 left, 2 is shown and
    // stored before the coins are added.
    adsCount = platform::Store().Load<int>(kAdsCountKey, maxAds);
    if (adsCount <= 0 || !GameManager::Instance) return;
    adsCount -= 1;
    ShowToday();
    platform::Store().Save(kAdsCountKey, adsCount);
    GameManager::Instance->AddCoin(currentData.value);
    Grant();
    Sfx::Play("sfx_ui_purchase");
}

void ShopIAPItem::Grant() {
    if (ShopSpecial::Instance) {
        // Set before the popup opens, because ShopIAPRewardPopup reads both in its Awake.
        ShopSpecial::Instance->rewardCoin = currentData.value;
        ShopSpecial::Instance->rewardChest = currentData.chestCount;
    }
    if (rewardPopup) rewardPopup->OpenPopup();
}
