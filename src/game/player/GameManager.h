#pragma once

#include <string>

#include "game/foundation/Singleton.h"
#include "game/player/UserData.h"

enum class MrecPosition { BottomCenter, MiddleCenter, Custom };

/// Owns the player's record for the whole run and saves it after every change. It is also the screens'
/// way to the ads, with the master switch and the rule that a newcomer sees no interstitial.
class GameManager : public Velmora::Singleton<GameManager> {
public:
    /// After a change of the wallet, before it is saved.
    static inline engine::Event<> OnCoinChange;
    /// For the items of a room; nothing raises or hears it.
    static inline engine::Event<std::string> OnAddRoomItem;
    /// After a change of the flag has been saved.
    static inline engine::Event<> OnFlagChange;
    /// A price or a debit that the wallet can't bear.
    static inline engine::Event<> OnNotEnoughCoin;

    bool testMode = false;
    /// Whoever sets a field directly calls `QuickSave`. The splash replaces the record: keep no reference.
    UserData userData;
    bool isAdsEnable = true;
    bool _AOAAvailable = true;  ///< Whether the next app-open ad may show.

    void QuickSave();
    void LoadData();

    /// Refuses a change that the wallet can't bear, below zero or past the largest count, with
    /// `OnNotEnoughCoin`. A change of 0 does nothing.
    void AddCoin(int value);
    /// Each count stops at 0 and at the largest count; the record is saved even for a change of 0.
    void AddBomb(int count) { AddBooster(userData.bombCount, count); }
    void AddRainbow(int count) { AddBooster(userData.colorfullObjCount, count); }
    void AddDice(int count) { AddBooster(userData.randomDestroyCount, count); }

    void ChangeObjectTheme(const std::string& themeID);
    /// Also selects it, unlike `AddShopBGTheme`.
    void AddShopObjectTheme(const std::string& themeID);
    void ChangeBGTheme(const std::string& themeID);
    void AddShopBGTheme(const std::string& themeID);
    void ChangeFlag(const std::string& flagID);

    /// Keeps the better score, and saves either way.
    void GetNewScore(int newScore);
    void OnRated();
    /// Resets the game in progress; whether the last game failed is kept.
    void NewGame();
    void SaveIngame(int currentLevel, int currentPoint, int currentCoin, bool canContinue, bool secondChance);

    // The ads, in GameManagerAds.cpp.
    /// Sets "FirstTrigger": from now on interstitials may show.
    static void AllowInterstitials();
    /// The callback runs after the ad, or at once if there is none.
    void ShowInterAds(const std::string& placement = {}, engine::Callback<> successCallback = {});
    /// Only an earned reward is reported; `failCallback` never runs.
    void ShowRewardAds(engine::Callback<> successCallBack, const engine::Callback<>& failCallback = {},
                       const std::string& placement = {});
    void ShowBanner();
    void HideBanner();
    /// The rectangle always stands at the bottom centre.
    void ShowMrec(MrecPosition mrecPosition, float xPos, float yPos, bool enableBanner);
    void HideMrec();
    void ShowOAA(bool isFirstShow);
    /// Skips the next app-open ad.
    void DisableAOA() { _AOAAvailable = false; }

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    engine::Routine DelayAOA(bool isFirstShow);
    void AddBooster(int& owned, int count);
};
