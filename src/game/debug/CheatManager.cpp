#include "game/debug/CheatManager.h"

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/box/Spawner.h"
#include "game/player/GameManager.h"

namespace {

constexpr int kCoinsPerPress = 5000;
/// The clock adds up frame lengths, which leaves 0.3 s a hair above or below 0.3.
constexpr double kClockRounding = 1e-4;

}  // namespace

void CheatManager::Start() {
    GetNode().DontDestroyOnLoad();
    if (GameManager::Instance) GameManager::Instance->isAdsEnable = false;  // for the rest of the run
    if (dropdown) {
        std::vector<std::string> levels;
        for (int level = 1; level <= Spawner::MAXLEVEL; ++level)
            levels.push_back("Level " + std::to_string(level));
        dropdown->SetOptions(std::move(levels));
    }
    ShowPrompt();
}

void CheatManager::ShowPrompt() {
    if (dropdown && dropdown->captionText) dropdown->captionText->SetText("Choose Spawn Ball");
}

void CheatManager::Update() {
    if (!engine::Input::PointerDown() || isOpening) return;
    // Anywhere counts, the interface too. The first press may open it, as the last one is taken to be at 0.
    const double now = engine::Time::Now();
    if (now - lastClickTime <= doubleClickDelay + kClockRounding) {
        OpenPopup();
        lastClickTime = 0;
    } else {
        lastClickTime = float(now);
    }
}

void CheatManager::OpenPopup() {
    PopupBase::OpenPopup();
    isOpening = true;
    ShowPrompt();  // the dropdown shows its choice again as it comes back on
}

void CheatManager::ClosePopup() {
    PopupBase::ClosePopup();
    isOpening = false;
}

void CheatManager::HideUI() {
    OnHideUI.Raise();
}

void CheatManager::ShowUI() {
    OnShowUI.Raise();
}

void CheatManager::AddCoin() {
    if (GameManager::Instance) GameManager::Instance->AddCoin(kCoinsPerPress);
}

void CheatManager::ChangeSpawnBall(int index) {
    if (Spawner::Instance) Spawner::Instance->SpawnLevel(index + 1);
}
