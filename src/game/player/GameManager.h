#pragma once

#include <string>

#include "game/foundation/Singleton.h"
#include "game/player/UserData.h"

enum class MrecPosition { BottomCenter, MiddleCenter, Custom };

/// Owns the player's record for the whole run and saves it after every change. It is also the screens'
/// way to the ads, with the master switch and the rule that a newcomer sees no interstitial.
class GameManager : public Velmora::Singleton<GameManager> {
public:
    static inline engine::Event<> OnCoinChange;
    static inline engine::Event<> OnFlagChange;
    static inline engine::Event<> OnNotEnoughCoin;

    /// Whoever sets a field directly calls `QuickSave`. The splash replaces the record: keep no reference.
    UserData userData;
    bool isAdsEnable = true;

    void QuickSave();
    void LoadData();

    /// Refuses a change that the wallet can't bear, either way, with `OnNotEnoughCoin`.
    void AddCoin(int value);
    void AddBomb(int count) { AddBooster(userData.bombCount, count); }
    void AddRainbow(int count) { AddBooster(userData.colorfullObjCount, count); }
    void AddDice(int count) { AddBooster(userData.randomDestroyCount, count); }

    void ChangeObjectTheme(const std::string& themeID);
    /// Also selects it, unlike `AddShopBGTheme`.
    void AddShopObjectTheme(const std::string& themeID);
    void ChangeBGTheme(const std::string& themeID);
    void AddShopBGTheme(const std::string& themeID);
    void ChangeFlag(const std::string& flagID);

    void GetNewScore(int newScore);
    void OnRated();
    void NewGame();
    void SaveIngame(int currentLevel, int currentPoint, int currentCoin, bool canContinue, bool secondChance);

    // The ads, in GameManagerAds.cpp.
    /// Sets "FirstTrigger": from now on interstitials may show.
    static void AllowInterstitials();
    /// The callback runs after the ad, or at once if there is none.
    void ShowInterAds(const std::string& placement = {}, engine::Callback<> successCallback = {});
    /// Only an earned reward is reported; `failCallback` never runs.
    void ShowRewardAds(engine::Callback<> successCallBack, engine::Callback<> failCallback = {},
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

    bool _AOAAvailable = true;
};
