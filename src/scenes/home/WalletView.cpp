/*
 * Builds the coin counter at the top left of the home screen and wires its CoinAnim to the labels,
 * icon and layer it works with. The flying coin and the "Not enough coins" popup are handed over
 * as builder functions, so neither is built while the wallet is set up.
 */
#include "game/home/wallet/CoinAnim.h"
#include "game/home/wallet/PopupCoinAds.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPill{360, 112};
constexpr float kCoinIcon = 120;
constexpr float kFlyingCoin = 88;

engine::Node& BuildCoin(engine::Node& root) {
    root.name = "FlyingCoin";
    Put(root, {{0, 0}, engine::Vec2(kFlyingCoin)});
    auto& image = root.Add<engine::Image>();
    image.sprite = Art("icons/coin");
    image.preserveAspect = true;
    return root;
}

// The buttons act on the view that AddPopupView puts on the root; its `popup` must already be set
// by then, as it is dereferenced at once.
engine::Popup& BuildNotEnoughCoins(engine::Node& root) {
    auto& view = AddPopupView<PopupCoinAds>(root);
    engine::Popup& popup = *view.popup;
    const engine::Vec2 size{880, 860};
    const Panel panel = DressPopup(popup, "Oops!", {{0, HomeScreen::kPopupLift}, size});
    AddIcon(panel.node, "icons/coins_medium", {{0, 150}, engine::Vec2(220)});
    AddLabel(panel.node, "Not enough coins", {{0, -10}, {size.x - 120, 80}}, Ink(kTitleText * 0.85f));
    AddLabel(panel.node, "Get more coins in the shop.", {{0, -90}, {size.x - 120, 64}}, Paragraph(kBodyText));
    AddButton(panel.node, Tone::Green, "Get coins", {{0, 125}, {520, 150}, kBottom},
              ACTION(view, PopupCoinAds, GoToShop), "icons/shop");
    AddCloseButton(panel.node, ACTION(view, PopupCoinAds, ClosePopup));
    return popup;
}

}  // namespace

CoinAnim& AddWallet(HomeScreen& home) {
    // The coin overhangs the pill's left end; the pill stands far enough in that it clears the edge.
    engine::Node& bar = AddRect(home.canvas, "Wallet", {{270, -HomeScreen::kTopBar / 2}, kPill, kTopLeft});
    AddImage(bar, "ui/pill", {{0, 0}, kPill});
    // The icon's middle lies 20 inside the pill's left end, at -180 + 20 = -160, so a 120 wide
    // coin reaches 40 past it.
    engine::Image& icon = AddIcon(bar, "icons/coin", {{-kPill.x / 2 + 20, 4}, engine::Vec2(kCoinIcon)});
    engine::Text& amount =
        AddLabel(bar, "0", {{40, 2}, {kPill.x - 130, kPill.y - 20}}, Outlined(kButtonText));
    engine::TextStyle plus = Outlined(kBodyText, kAmber);
    engine::Text& added = AddLabel(bar, "", {{20, -kPill.y}, {kPill.x, 70}}, plus);
    // Only the alpha is cleared, so the amber stays for when the label is faded in.
    added.color = added.color.WithAlpha(0);

    // Coins hang from the popup layer and not from the pill, with a holder stretched over that
    // whole layer.
    engine::Node& effects = home.popups.AddChild("Coins");
    effects.Add<engine::RectTransform>().Stretch();

    auto& wallet = bar.Add<CoinAnim>();
    wallet.animatedCoinPrefab = BuildCoin;
    wallet.coinTarget = icon.GetNode();
    wallet.coinText = amount;
    wallet.addText = added;
    wallet.coinHolder = effects;
    wallet.maxCoins = 20;
    wallet.spread = 1.4f;
    wallet.easeType = engine::Ease::InQuad;

    auto& opener = bar.Add<engine::PopupOpener>();
    opener.popupTemplate = BuildNotEnoughCoins;
    opener.parent = home.popups;
    wallet.adsCoinPopup = opener;
    return wallet;
}

}  // namespace scenes
