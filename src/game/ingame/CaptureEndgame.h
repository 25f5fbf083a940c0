#pragma once

#include "engine/core/Component.h"

/// Marks the node of the end-of-game capture in a scene; it does nothing itself.
class CaptureEndgame : public engine::Component {};
