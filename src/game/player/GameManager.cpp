/*
 * Holds the player's data in memory and keeps the stored copy in step with it. Awake loads the
 * data, and from then on a change made through the methods here is written out whole by QuickSave
 * before the call returns. Where others need to know, an event is raised too.
 */
#include "game/player/GameManager.h"

#include "engine/Engine.h"
#include "game/foundation/Counts.h"
#include "game/foundation/GameUtils.h"

void GameManager::Awake() {
    Singleton::Awake();
    // A newcomer that lost to the instance does this too, in the frame before it goes: it does no harm.
    engine::Engine::Get().targetFrameRate = 60;
    LoadData();
}

void GameManager::QuickSave() {
    GameTool::SaveUserData(userData);
}

void GameManager::LoadData() {
    userData = GameTool::LoadUserData();
    userData.CheckNullableObject();
}

void GameManager::AddCoin(int value) {
    // Summed in 64 bits, so that a large reward cannot wrap round: 2147483000 plus 1000 is past
    // INT32_MAX and is refused. Spending passes a negative value: 50 with -80 gives -30, which is
    // refused with the balance untouched.
    const std::int64_t sum = std::int64_t(userData.currentCoin) + value;
    if (sum < 0 || sum > INT32_MAX) return OnNotEnoughCoin.Raise();
    if (value == 0) return;
    userData.currentCoin = int(sum);
    OnCoinChange.Raise();
    QuickSave();
}

// `owned` has to be a field of userData, as the save that follows writes nothing else.
void GameManager::AddBooster(int& owned, int count) {
    owned = AddToCount(owned, count);
    QuickSave();
}

void GameManager::ChangeObjectTheme(const std::string& themeID) {
    if (!userData.HasObjectTheme(themeID)) return;
    userData.currentObjectThemeID = themeID;
    QuickSave();
}

void GameManager::AddShopObjectTheme(const std::string& themeID) {
    // Keeps the list free of duplicates. A newly added object theme also becomes the current one,
    // whereas AddShopBGTheme leaves the current background as it is.
    if (userData.HasObjectTheme(themeID)) return;
    userData.unlockedObjectTheme = Velmora::GameUtils::AddItemToArray(userData.unlockedObjectTheme, themeID);
    userData.currentObjectThemeID = themeID;
    QuickSave();
}

void GameManager::ChangeBGTheme(const std::string& themeID) {
    if (!userData.HasBGTheme(themeID)) return;
    userData.currentBGThemeID = themeID;
    QuickSave();
}

void GameManager::AddShopBGTheme(const std::string& themeID) {
    if (userData.HasBGTheme(themeID)) return;
    userData.unlockedBGTheme = Velmora::GameUtils::AddItemToArray(userData.unlockedBGTheme, themeID);
    QuickSave();
}

void GameManager::ChangeFlag(const std::string& flagID) {
    if (flagID == userData.flagID) return;
    userData.flagID = flagID;
    QuickSave();
    OnFlagChange.Raise();
}

void GameManager::GetNewScore(int newScore) {
    // Only a better score replaces the best: 900 against 1200 leaves 1200.
    userData.hightScore = std::max(userData.hightScore, newScore);
    QuickSave();
}

void GameManager::OnRated() {
    userData.isRated = true;
    QuickSave();
}

void GameManager::NewGame() {
    // Stores level 1 with no points or coins, and both canContinue and secondChance as true.
    SaveIngame(1, 0, 0, true, true);
}

void GameManager::SaveIngame(int currentLevel, int currentPoint, int currentCoin, bool canContinue,
                             bool secondChance) {
    userData.currentLevel = currentLevel;
    userData.currentPoint = currentPoint;
    userData.ingameTotalCoin = currentCoin;
    userData.canContinue = canContinue;
    userData.secondChance = secondChance;
    QuickSave();
}
