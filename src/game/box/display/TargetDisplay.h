#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "game/box/objects/ObjectData.h"
#include "game/foundation/Singleton.h"

class IconResize;
namespace engine {
class ParticleSystem;
}

/// Shows the object that will be held next, and announces a merge of the highest level.
class TargetDisplay : public Velmora::Singleton<TargetDisplay> {
public:
    int startLevel = 5;  ///< The lowest level that `ResetTarget` shows first.
    engine::Ref<IconResize> targetImage;
    /// Opens the highest level's popup, whose closing pays the reward and starts the board reset.
    /// Without one the board reset follows at once, so that the game goes on.
    engine::Callback<> unlockPopup;
    /// Read ahead once an object of the highest level shows, for the merge of two of them: the
    /// popup's pictures and its burst's, which held that merge's frame some ten milliseconds.
    std::vector<engine::Sprite> unlockPictures;
    float duration = 0.25f;  ///< Of each half of a swap, and of its delay.
    int currentLevel = 5;
    std::vector<int> stackPrice;  ///< What `OpenUnlockPopup` has recorded.
    float threshold = 2;
    engine::Ref<engine::ParticleSystem> changeFX;
    const ObjectThemeData* currentTheme = nullptr;
    bool isOpening = false;

    const ObjectThemeData* GetThemeData(const std::string& ID) const;
    void UpdateTarget(int level);
    /// Opens the popup and switches input off until the board reset has run.
    void OpenLastLevel();
    void ResetTarget();

    /// Records a newly reached level for the unlock popup. It opens nothing.
    void OpenUnlockPopup(int level);
    void ClearStack();
    std::vector<const ObjectData*> GetTargetReachedList() const;
    /// The level whose picture shows, or will once the swaps under way have ended.
    int ShownLevel() const { return _shownLevel; }

private:
    void Start() override;
    void ReadUnlockAhead(int level);
    void Show(int level);
    const ObjectThemeData& Theme() const;

    float _counter = 0;
    int _shownLevel = 0;
};
