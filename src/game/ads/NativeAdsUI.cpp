/*
 * Fills a set of interface views with one native ad. The request goes out at the start; its answer
 * only stores the ad and raises a flag, and the next Update copies the texts and textures into the
 * views and registers their nodes with the ad. Each view is tested before use, so a layout may
 * leave some out.
 */
#include "game/ads/NativeAdsUI.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"

using Piece = platform::NativeAd::Piece;

void NativeAdsUI::Start() {
    RequestNativeAd();
    // An answer does not show the content by itself, so hiding it after the request cannot undo an
    // ad that came at once: Update shows it later.
    if (_content) _content->SetActive(false);
}

std::string NativeAdsUI::GetID() const {
    return platform::Get().settings.networkNativeUnit;
}

void NativeAdsUI::RequestNativeAd() {
    // Neither consent nor the network's start is waited for: the request goes out at once.
    platform::Get().adNetwork->LoadNative(
        GetID(),
        Bind<std::shared_ptr<platform::NativeAd>, const std::string&>(&NativeAdsUI::HandleNativeAdLoaded));
}

void NativeAdsUI::HandleNativeAdLoaded(std::shared_ptr<platform::NativeAd> ad, const std::string& error) {
    if (!error.empty() || !ad) return;  // the loading indicator stays
    // The listeners are attached before the move below, which leaves `ad` empty.
    Listen(ad->Clicked, [] {});
    Listen(ad->ImpressionRecorded, [] { engine::Log::Info("Record impression native ad"); });
    nativeAd = std::move(ad);
    nativeAdLoaded = true;  // the views are filled in the next update
}

void NativeAdsUI::Update() {
    // Reading the flag also lowers it, so the views are filled once for each loaded ad. Past this
    // line `nativeAd` is set.
    if (!std::exchange(nativeAdLoaded, false)) return;
    if (_content) _content->SetActive(true);
    if (_loading) _loading->SetActive(false);
    if (_icon) _icon->texture = nativeAd->icon;
    if (_adChoices) _adChoices->texture = nativeAd->adChoices;
    if (_adCallToAction) _adCallToAction->SetText(nativeAd->callToAction);
    if (_adHeadline) _adHeadline->SetText(nativeAd->headline);
    if (_adAdvertiser) _adAdvertiser->SetText(nativeAd->advertiser);

    // Pairs each piece of the ad with the node that displays it, or with null where the layout has
    // no such view; the loop below skips those.
    const std::pair<Piece, engine::Ref<engine::Node>> views[] = {
        {Piece::Icon, _icon ? &_icon->GetNode() : nullptr},
        {Piece::AdChoices, _adChoices ? &_adChoices->GetNode() : nullptr},
        {Piece::Headline, _adHeadline ? &_adHeadline->GetNode() : nullptr},
        {Piece::CallToAction, _adCallToAction ? &_adCallToAction->GetNode() : nullptr},
        {Piece::Advertiser, _adAdvertiser ? &_adAdvertiser->GetNode() : nullptr},
    };
    for (const auto& [piece, node] : views) {
        if (node) nativeAd->Register(piece, *node);
    }
}
