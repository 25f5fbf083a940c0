#pragma once

#include "game/box/anim/AnimationControllerBase.h"

/// The four looks of an object in the box, and its skin.
class BallAnim : public AnimationControllerBase {
public:
    std::string strIdle = "idle";
    std::string strStandby = "standby";
    std::string strDrop = "drop";
    std::string strLoose = "lose";

    /// On the world skeleton if there is one, else on the canvas's.
    void SetSkin(const std::string& skinID);
    void PlayIdle() { PlayAnimation(strIdle, true, 1); }
    void PlayStandby() { PlayAnimation(strStandby, true, 1); }
    void PlayDrop() { PlayAnimation(strDrop, true, 1); }
    void PlayLoose() { PlayAnimation(strLoose, true, 1); }
    bool IsInCameraPos() const;
};
