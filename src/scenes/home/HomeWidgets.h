#pragma once

#include "engine/ui/LayoutGroup.h"
#include "scenes/home/HomeScreen.h"

/// Small pieces that several home screens share.
namespace scenes {

/// Stretches a popup's panel over the height of the screen, clear of the wallet's bar and the banner,
/// so that a tall list uses whatever room a tall screen offers.
void FitTall(engine::Node& panel, float width, float top = HomeScreen::kTopBar + 60,
             float bottom = HomeScreen::kBannerStrip + 30);
/// A column whose height follows its children.
engine::VerticalLayoutGroup& AddColumn(engine::Node& node, float spacing);

}  // namespace scenes
