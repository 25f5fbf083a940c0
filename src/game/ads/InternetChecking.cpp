/*
 * Counts game time up to a threshold, checks once for a network and opens the popup if there is
 * none.
 */
#include "game/ads/InternetChecking.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/foundation/GameTool.h"

void InternetChecking::Awake() {
    counter = 0;
    isOpenning = false;
    if (!Instance) {
        Instance = this;
    } else {
        GetNode().Destroy();
    }
    GetNode().DontDestroyOnLoad();
}

void InternetChecking::Update() {
    // After a check that found a network the counter stays at the threshold, so no other check
    // follows from here until ClosePopup sets it back to 0.
    if (isOpenning || counter >= threshHold) return;
    counter += engine::Time::DeltaTime();
    if (counter >= threshHold) CheckInternet();
}

void InternetChecking::CheckInternet() {
    if (!GameTool::InternetAvailable()) OpenPopup();
}

void InternetChecking::OpenPopup() {
    isOpenning = true;
    PopupBase::OpenPopup();
}

void InternetChecking::ClosePopup() {
    PopupBase::ClosePopup();
    counter = 0;
    isOpenning = false;
}
