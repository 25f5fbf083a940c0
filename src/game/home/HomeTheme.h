#pragma once

#include "engine/ui/Image.h"

struct ListBGThemeData;

/// Paints the home screen's background in the player's background theme, and repaints it whenever the
/// shop changes the theme. An identity that no theme has shows theme "1".
class HomeTheme : public engine::Component {
public:
    const ListBGThemeData* allBGTheme = nullptr;  ///< Null takes the shipped list.
    engine::Ref<engine::Image> themeImage;

    void UpdateTheme();

private:
    void Awake() override;
};
