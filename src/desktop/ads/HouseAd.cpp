/*
 * Lays out and draws a house ad and turns presses on it into callbacks. The format given at
 * construction settles the layer's depth, and the depth settles whether Compose draws a full
 * screen or a view placed by ViewRect. Click reports and leaves the ad up, while Close dismisses
 * it and reports whether the reward time had passed. Coordinates run upwards from the bottom of
 * the screen, with x = 0 in its middle.
 */
#include "desktop/ads/HouseAd.h"

#include <cmath>

#include "desktop/overlay/Look.h"

namespace desktop {

using engine::Rect;
using engine::Vec2;
using platform::AdFormat;

namespace {

/// The products of our own that the ads show.
struct Creative {
    const char* icon;
    const char* headline;
    const char* body;
    const char* action;
};

constexpr Creative kCreatives[] = {
    {"icons/app", "Tumblejar Deluxe", "Drop, merge and grow the biggest friend in the jar.", "Play free"},
    {"icons/coins_chest", "Coin Harbor", "Sail, trade and fill your chest with gold.", "Install"},
    {"icons/wheel", "Lucky Wheel Party", "Spin with friends every day for bright prizes.", "Get it"},
};

}  // namespace

// The depth is derived from the format here and read back by IsFullScreen, so a new view format
// must be added to this test or it will cover the screen and pause the app. The remainder keeps
// any count from 0 up inside the table: creative 4 shows entry 1.
HouseAd::HouseAd(AdFormat adFormat, int creative)
    : OverlayLayer(adFormat == AdFormat::Banner || adFormat == AdFormat::Collapsible ||
                           adFormat == AdFormat::Mrec
                       ? Depth::AdView
                       : Depth::FullScreen),
      format(adFormat),
      _creative(creative % int(std::size(kCreatives))) {}

bool HouseAd::IsFullScreen() const {
    return depth == Depth::FullScreen;
}

Rect HouseAd::ViewRect() const {
    const Rect screen = Sketch::ScreenRect();
    // Banners span the whole width at the bottom and heed neither position nor topLeft.
    if (format == AdFormat::Banner || format == AdFormat::Collapsible) {
        return {{screen.min.x, 0}, {screen.max.x, platform::kBannerHeight}};
    }
    const Vec2 size = platform::kMrecSize;
    if (topLeft) {
        // topLeft.y counts downwards while the canvas counts upwards, hence the subtraction: on a
        // screen 1920 high, a y of 100 puts the top edge at 1820.
        const Vec2 corner{screen.min.x + topLeft->x, screen.max.y - topLeft->y};
        return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
    }
    switch (position) {
        case platform::AdPosition::TopCenter:
            return Rect::Around({0, screen.max.y - size.y / 2}, size);
        case platform::AdPosition::Centered:
            return Rect::Around({0, screen.max.y / 2}, size);
        case platform::AdPosition::BottomCenter:
            // The default place is shared with the return below, where a centre at half the height
            // rests the rectangle on the bottom edge.
            break;
    }
    return Rect::Around({0, size.y / 2}, size);
}

void HouseAd::Click() {
    // The callback may be unset; the press is then taken without effect.
    if (onClick) onClick();
}

void HouseAd::Close() {
    // The outcome is fixed before the ad is dismissed, and the owner hears of it after, when the
    // ad is already on its way off.
    const bool earned = RewardEarned();
    Dismiss();
    if (onClose) onClose(earned);
}

void HouseAd::Compose(Sketch& sketch) {
    if (IsFullScreen()) return ComposeFullScreen(sketch);
    if (format == AdFormat::Mrec) return ComposeMrec(sketch);
    ComposeBanner(sketch);
}

void HouseAd::ComposeBanner(Sketch& sketch) {
    const Creative& creative = kCreatives[_creative];
    const Rect strip = ViewRect();
    const bool collapsible = format == AdFormat::Collapsible;
    // The whole strip takes presses, so a press beside the button counts as a click too.
    sketch.Touch(strip, {this, [this] { Click(); }});
    sketch.Fill(strip, collapsible ? Look::kBlue : Look::kCream);
    sketch.Fill({{strip.min.x, strip.max.y - 6}, strip.max}, Look::kInk);

    // The ink line takes the top 6 units, so the middle of what remains lies 3 below the strip's
    // centre.
    const float middle = strip.Center().y - 3;
    const float left = strip.min.x + 24;
    sketch.Picture(engine::Sprite(creative.icon), Rect::Around({left + 60, middle}, Vec2(116)));
    // At 56 high the mark is 84 wide and ends at left + 220, 12 units before the headline.
    Look::AdMark(sketch, {left + 136, strip.max.y - 16}, 56);
    const engine::Color ink = collapsible ? Look::kWhite : Look::kInk;
    sketch.Text(creative.headline, {{left + 232, middle - 4}, {strip.max.x - 300, strip.max.y - 14}},
                Look::Style(48, ink, collapsible));
    engine::TextStyle line = Look::Style(34, ink);
    line.weight = engine::FontWeight::Bold;
    line.align = engine::TextAlign::Left;
    sketch.Text(creative.body, {{left + 136, strip.min.y + 12}, {strip.max.x - 300, middle - 4}}, line);
    // The button starts 280 units from the right edge and the texts stop at 300, which leaves a
    // gap of 20. Change these numbers together.
    Look::TextButton(sketch, {{strip.max.x - 280, strip.min.y + 16}, {strip.max.x - 24, strip.max.y - 22}},
                     creative.action, collapsible ? Look::ButtonColor::Amber : Look::ButtonColor::Blue,
                     {this, [this] { Click(); }});
}

void HouseAd::ComposeMrec(Sketch& sketch) {
    const Creative& creative = kCreatives[_creative];
    const Rect card = ViewRect();
    sketch.Touch(card, {this, [this] { Click(); }});
    Look::Panel(sketch, card);
    Look::AdMark(sketch, {card.min.x + 36, card.max.y - 36}, 56);
    // The icon fills the band from 55 to 245 units below the card's top, just clear of the
    // headline, which starts at 250.
    sketch.Picture(engine::Sprite(creative.icon),
                   Rect::Around({card.Center().x, card.max.y - 150}, Vec2(190)));
    sketch.Text(creative.headline, {{card.min.x + 40, card.max.y - 320}, {card.max.x - 40, card.max.y - 250}},
                Look::Style(56));
    Look::TextButton(sketch, Rect::Around({card.Center().x, card.min.y + 100}, {360, 130}), creative.action,
                     Look::ButtonColor::Green, {this, [this] { Click(); }});
}

void HouseAd::ComposeFullScreen(Sketch& sketch) {
    const Creative& creative = kCreatives[_creative];
    const Rect screen = Sketch::ScreenRect();
    sketch.Touch(screen);  // nothing below an ad takes a press
    sketch.Fill(screen, Look::kInk.WithAlpha(0.94f));

    const Rect card = Rect::Around({0, screen.max.y * 0.48f}, {880, 1180});
    Look::Panel(sketch, card);
    // The mark is 96 wide and ends 144 units into the card, so the app-open greeting can start at
    // 180.
    Look::AdMark(sketch, {card.min.x + 48, card.max.y - 48});
    if (format == AdFormat::AppOpen) {
        sketch.Text("Welcome back",
                    {{card.min.x + 180, card.max.y - 130}, {card.max.x - 180, card.max.y - 40}},
                    Look::Style(48, Look::kBlue));
    }
    // Down from the card's top, the icon takes 180 to 540, the headline 540 to 640, the body 660
    // to 860 and the button 960 to 1120, of 1180 in all.
    sketch.Picture(engine::Sprite(creative.icon), Rect::Around({0, card.max.y - 360}, Vec2(360)));
    sketch.Text(creative.headline, {{card.min.x + 60, card.max.y - 640}, {card.max.x - 60, card.max.y - 540}},
                Look::Style(76));
    sketch.Text(creative.body, {{card.min.x + 80, card.max.y - 860}, {card.max.x - 80, card.max.y - 660}},
                Look::Paragraph(48));
    Look::TextButton(sketch, Rect::Around({0, card.min.y + 140}, {520, 160}), creative.action,
                     Look::ButtonColor::Green, {this, [this] { Click(); }});

    if (format == AdFormat::Rewarded) {
        // Rounding up keeps the count at 1 or more until the reward is earned: at 4.2 seconds, 0.8
        // remains and shows as 1. Past five seconds the number falls to 0 and below, but the other
        // text is drawn then.
        const int left = int(std::ceil(kRewardSeconds - Age()));
        const std::string status =
            RewardEarned() ? "Reward earned!" : "Reward in " + std::to_string(left) + " s";
        const Rect plate = Rect::Around({0, screen.max.y - 110}, {520, 110});
        Look::Plate(sketch, plate, RewardEarned() ? Look::kGreen : Look::kAmber);
        sketch.Text(status, plate, Look::Style(52, Look::kWhite, true));
    }
    // The button is there from the first frame in every full-screen format; closing a rewarded ad
    // early reports false to onClose.
    Look::CloseButton(sketch, {screen.max.x - 100, screen.max.y - 110}, {this, [this] { Close(); }},
                      "Ad.Close");
}

}  // namespace desktop
