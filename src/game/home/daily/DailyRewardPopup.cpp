/*
 * Shows one day's reward and passes the player's choice back to the cell that opened it.
 * `GetReward` stores the cell and dresses the popup; `Skip` and `ClaimX2` then take the cell
 * through `TakeItem` and let it pay. Taking empties `currentItem`, so whichever choice comes first
 * is the one that pays.
 */
#include "game/home/daily/DailyRewardPopup.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/daily/DailyRewardElement.h"
#include "game/player/GameManager.h"

void DailyRewardPopup::GetReward(DailyRewardElement& item) {
    currentItem = item;
    const RewardElementData& data = item.currentData;
    if (valueText) valueText->SetText(data.description);
    if (titleText) titleText->SetText(RewardElementData::TypeNames()[int(data.type)]);
    // The popup is reused, so what an earlier day switched on is reset before this day's parts are
    // shown.
    if (titleFrame) titleFrame->SetActive(false);
    if (frame) frame->sprite = normalFrame;
    for (auto* icon : {&coinIcon, &day3Icon, &day5Icon, &day7Icon}) {
        if (*icon) (*icon)->SetActive(false);
    }
    auto show = [](const engine::Ref<engine::Node>& node) {
        if (node) node->SetActive(true);
    };
    switch (data.type) {
        case RewardElementData::Type::DAY7:
            show(day7Icon);
            show(titleFrame);
            if (frame) frame->sprite = day7Frame;
            break;
        case RewardElementData::Type::DAY5:
            show(day5Icon);
            break;
        case RewardElementData::Type::DAY3:
            show(day3Icon);
            break;
        default:
            show(coinIcon);
            break;
    }
    OpenPopup();
    Sfx::Play("sfx_reward_appear");
}

void DailyRewardPopup::OpenPopup() {
    PopupBase::OpenPopup();
}

DailyRewardElement* DailyRewardPopup::TakeItem() {
    DailyRewardElement* item = currentItem.Get();
    currentItem = nullptr;
    return item;
}

void DailyRewardPopup::Skip() {
    if (DailyRewardElement* item = TakeItem()) item->OnClaim();
    ClosePopup();
}

// The cell is taken only when the ad's callback runs. Until then it stays in `currentItem`, so
// `Skip` can still make the plain claim if the ad does not pay out.
void DailyRewardPopup::ClaimX2() {
    if (!currentItem || !GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind([this] {
                                             DailyRewardElement* item = TakeItem();
                                             if (!item) return;  // the plain claim came first
                                             item->OnDoubleClaim();
                                             ClosePopup();
                                         }),
                                         {}, "X2DailyReward");
}
