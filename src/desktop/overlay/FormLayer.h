#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/overlay/OverlayLayer.h"

namespace desktop {

/// A panel over a dimmed screen with a title, a text and a row of buttons: the consent form and the
/// sheets that stand for the system's. One that stands for another app holds the app paused.
class FormLayer : public OverlayLayer {
public:
    struct Choice {
        std::string label;
        std::string control;  ///< The name that tools tap it by.
        bool main = false;    ///< Drawn green; the others blue.
        std::function<void()> chosen;
    };

    FormLayer(std::string title, std::string text, std::vector<Choice> choices, bool holdsAppPaused = false);

    /// Draws five stars under the text, as the store's rating sheet has.
    bool stars = false;

    void Compose(Sketch& sketch) override;
    bool HoldsAppPaused() const override { return _holdsAppPaused; }

private:
    void Choose(std::size_t index);

    std::string _title;
    std::string _text;
    std::vector<Choice> _choices;
    bool _holdsAppPaused;
};

/// A short notice low on the screen, which goes away by itself.
class ToastLayer : public OverlayLayer {
public:
    static constexpr float kSeconds = 2.5f;

    explicit ToastLayer(std::string text) : OverlayLayer(Depth::Toast), _text(std::move(text)) {}

    void Compose(Sketch& sketch) override;

private:
    void OnAdvance() override;

    std::string _text;
};

}  // namespace desktop
