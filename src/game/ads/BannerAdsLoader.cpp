#include "game/ads/BannerAdsLoader.h"

#include "engine/core/Node.h"
#include "game/ads/AdsManager.h"

void BannerAdsLoader::OnEnable() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void MrecLoadingFake::Update() {
    // Without the facade no rectangle is on its way, and none is waited for.
    if (mrecFake) mrecFake->SetActive(AdsManager::Instance && !AdsManager::Instance->IsMrecLoaded());
}
