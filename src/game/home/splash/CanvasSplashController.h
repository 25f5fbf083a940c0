#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

/// The splash's loading bar and its "Loading" text. The bar measures no work: it creeps at a fixed
/// speed toward a cap that the start-up raises stage by stage, and only reaches its end once the cap
/// is 1.
class CanvasSplashController : public Velmora::Singleton<CanvasSplashController> {
public:
    bool isCanvasLoadDone = false;  ///< The bar has reached 1.
    float loadingFakeSpeed = 0;     ///< Share of the bar a second; the scene sets it.
    engine::Ref<engine::Slider> loadingFillImage;
    engine::Ref<engine::Text> progressText;
    float currentProgress = 0;
    float maxProgress = 0;

    void SetMaxProgress(float value) { maxProgress = value; }
    /// Shows a value on the bar without moving `currentProgress`.
    void SetProgress(float value);
    /// The bar; started by the start-up and run on its object.
    engine::Routine StartLoading();
    /// The text, once a second.
    engine::Routine Loading();

private:
    void Awake() override;
};
