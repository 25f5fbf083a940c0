#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

class IconResize;
struct ObjectThemeData;

/// Fits the play field to the screen once the canvas has been laid out, then pops in the level strip.
/// The world holds still until then, so that a restored box lies where it was saved.
class TargetPreview : public engine::Component {
public:
    std::vector<engine::Ref<IconResize>> allIcon;  ///< Icon i shows level i + 1.
    float duration = 0.25f;                        ///< Of one icon's pop.

    // Anchors on the canvas, for the glass's foot and rim.
    engine::Ref<engine::Node> topPos;
    engine::Ref<engine::Node> topUIPos;

    engine::Ref<engine::Node> gameHolder;
    engine::Ref<engine::Node> topGroundPos;  ///< In the holder.
    engine::Ref<engine::Node> glass;         ///< In the holder.
    engine::Ref<engine::Node> topGlassPos;
    engine::Ref<engine::Node> bottomGlassPos;
    engine::Ref<engine::Node> spawnPos;
    engine::Ref<engine::Node> cloud;
    engine::Vec2 cloudOffset{-0.5f, 0.3f};  ///< From the spawn point.
    /// The inside of the glass in its own coordinates: what a restored object is kept within.
    engine::Rect glassInside{{-2.7f, -3.3f}, {2.7f, 3.3f}};

    const ObjectThemeData* currentTheme = nullptr;

    const ObjectThemeData* GetTheme(const std::string& ID) const;
    void UpdateLevel(int level);
    bool IsLaidOut() const { return _laidOut; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Routine Open();
    void FitPlayField();

    bool _laidOut = false;
};
