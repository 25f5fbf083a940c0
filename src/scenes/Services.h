#pragma once

#include "scenes/kit/Widgets.h"

class MrecLoadingFake;
class NativeAdsUI;

namespace scenes {

/// Creates the "Services" object, which carries the managers that live for the whole run, with the
/// no-internet bar and the fake interstitial's panel on a canvas above the scenes. Call it once, after
/// the platform is installed and before the first scene.
void StartServices();

/// A card that asks for one native ad when it first shows and lays it out, marked "Ad". For a screen
/// that carries one, such as a shop list.
NativeAdsUI& AddNativeAdPanel(engine::Node& parent, const Place& place);

/// Where a popup asks for the rectangle ad, at the bottom of the screen: a placeholder of its size,
/// for as long as no rectangle has loaded. `parent` spans the screen.
MrecLoadingFake& AddMrecPlaceholder(engine::Node& parent);
/// Reads the placeholder's slot picture now, for a screen whose popups carry one: it is large enough
/// that reading it would hold the first of them a few milliseconds.
void PrefetchMrecPlaceholder();

/// The strip at the bottom of a screen that the banner covers: the banner is wanted for as long as
/// the strip is there.
void AddBannerStrip(engine::Node& canvas, float height);

}  // namespace scenes
