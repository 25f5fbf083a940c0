#include "game/ads/BannerAdsLoader.h"

#include "engine/core/Node.h"
#include "game/ads/AdsManager.h"
#include "game/player/GameManager.h"

void BannerAdsLoader::OnEnable() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void MrecLoadingFake::Update() {
    if (mrecFake) mrecFake->SetActive(!AdsManager::Instance->IsMrecLoaded());
}

void InterTrigger::ShowInterAds() {
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
}
