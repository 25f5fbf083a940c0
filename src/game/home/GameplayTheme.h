#pragma once

#include "engine/render/SpriteRenderer.h"

struct ListBGThemeData;

/// Paints the game scene's background, drawn in the world, in the player's background theme, and
/// follows the shop's changes. An identity that no theme has shows theme "1".
class GameplayTheme : public engine::Component {
public:
    const ListBGThemeData* allBGTheme = nullptr;  ///< Null takes the shipped list.
    engine::Ref<engine::SpriteRenderer> themeImage;

    void UpdateTheme();

private:
    void Awake() override;
};
