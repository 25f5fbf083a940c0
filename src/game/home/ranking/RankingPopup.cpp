#include "game/home/ranking/RankingPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/home/flags/AllFlagData.h"
#include "game/home/ranking/DataContainer.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"
#include "platform/Platform.h"

namespace {

constexpr char kLastHighScore[] = "LastHightScore";
/// About the flags that the list of flags shows before it is scrolled.
constexpr std::size_t kFlagsReadAhead = 40;
/// The list shows a flag at most 112 units wide, which half its picture serves on screens up to 1536
/// pixels wide: the whole, kept meanwhile for each flag, came to some 13 MB as the list opened.
constexpr int kLargestFlagCopy = 160;

int BestScore() {
    return GameManager::Instance ? GameManager::Instance->userData.hightScore : 0;
}

}  // namespace

void RankingPopup::Awake() {
    StartRoutine(DelayInit());
}

engine::Routine RankingPopup::DelayInit() {
    co_await engine::EndOfFrame();
    if (nameInput && GameManager::Instance) nameInput->SetText(GameManager::Instance->userData.userName);
    Init();
}

bool RankingPopup::HasRankChanged() const {
    const int best = BestScore();
    if (best != platform::Store().Load<int>(kLastHighScore, 0)) return true;
    return DataContainer::Instance && DataContainer::Instance->IsRankPlayerChanged(best);
}

void RankingPopup::Init() {
    if (!DataContainer::Instance || !GameManager::Instance) return;
    DataContainer& data = *DataContainer::Instance;
    const int best = BestScore();
    activeAnim = HasRankChanged();
    if (activeAnim) data.CreateRandomList(userCount, best, scoreRange);

    for (auto& item : allItems) {
        if (item) item->GetNode().Destroy();
    }
    allItems.clear();
    if (!contentHolder || !itemPrefab) return;
    for (const auto& user : data.GetAllUserInfors()) {
        RankingItem& item = engine::Instantiate(itemPrefab, &contentHolder->GetNode());
        item.Init(user.playerName, user.flagID, user.rank, user.score);
        item.GetNode().SetActive(true);
        allItems.emplace_back(item);
    }
    if (!playerItem) return;
    const UserData& player = GameManager::Instance->userData;
    playerItem->GetNode().SetParent(&contentHolder->GetNode(), false);
    playerItem->Init(player.userName, player.flagID, data.RankInList(best), best);
    playerItem->GetNode().SetActive(true);
    playerItem->GetNode().SetSiblingIndex(data.GetPlayerIndex(best));
}

void RankingPopup::OpenPopup() {
    PopupBase::OpenPopup();
    c_readAhead.Stop();
    c_readAhead = StartRoutine(ReadFlagsAhead());
    if (activeAnim) {
        c_animRanking.Stop();
        if (playerItem) playerItem->RestoreContent();
        c_animRanking = StartRoutine(RankChangeAnim());
    }
    platform::Store().Save(kLastHighScore, BestScore());
    EventTracking::OnClick_Home_Ranking();
}

// The list of flags opens from here, and reading its first screenful of flags at once would hold its
// first frame: they are read while the player looks at the board, once the board's own opening,
// whose pictures mustn't wait behind them, is over.
engine::Routine RankingPopup::ReadFlagsAhead() {
    co_await engine::Seconds(duration);
    const auto& flags = AllFlagData::OrShipped(nullptr).allFlags;
    for (std::size_t i = 0; i < std::min(flags.size(), kFlagsReadAhead); ++i)
        engine::Engine::Use<engine::Graphics>().Prefetch(flags[i].flag, kLargestFlagCopy);
}

void RankingPopup::ClosePopup() {
    PopupBase::ClosePopup();
    c_animRanking.Stop();
    // A scroll cut short must not leave the player's row floating outside the list.
    if (playerItem && playerItem->IsLifted()) playerItem->RestoreContent();
}

void RankingPopup::ChangeUsername(const std::string& userName) {
    if (!GameManager::Instance) return;
    GameManager::Instance->userData.userName = userName;
    GameManager::Instance->QuickSave();
}

engine::Routine RankingPopup::RankChangeAnim() {
    activeAnim = false;
    if (!playerItem || !scroll || !contentHolder) co_return;
    playerItem->OnScroll();
    co_await engine::EndOfFrame();

    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(0);
    const engine::Ref<engine::Node> content = playerItem->GetContent();
    if (content) content->SetPosition(engine::Vec2(0));
    const int index = playerItem->GetNode().SiblingIndex();
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() * speed;
        if (content) content->SetPosition(engine::Vec2(0));
        const float children = float(std::max(1, contentHolder->GetNode().ChildCount()));
        const float target = 1 - float(index - 1) / children;
        scroll->SetVerticalNormalizedPosition(target * std::clamp(t, 0.f, 1.f));
        co_await engine::EndOfFrame();
    }
    playerItem->OnEndScroll();
}
