#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

class IconResize;
struct ObjectThemeData;

/// Fits the play field to the screen once the canvas has been laid out, then pops in the level strip.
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

    const ObjectThemeData* GetTheme(const std::string& ID) const;

private:
    void Start() override;
    void OnDestroy() override;

    engine::Routine Open();
    void FitPlayField();
};
