#pragma once

#include "engine/ui/Image.h"
#include "game/home/flags/AllFlagData.h"

/// One cell of the flag picker. A tap on it makes its flag the player's.
class FlagItem : public engine::Component {
public:
    engine::Ref<engine::Image> flagImage;
    engine::Ref<engine::Node> activeFrame;  ///< Shown on the current flag only.
    AllFlagData::Flag currentData;

    void Init(const AllFlagData::Flag& data);
    /// A tap on the current flag does nothing.
    void OnClick();
    void SetCurrent();
    void SetNormal();
};
