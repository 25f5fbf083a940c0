#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

/// Names the control on its node after what it does ("HomeController.NewGame"), so that tests and
/// tools can find it.
class ControlName : public Component {
public:
    explicit ControlName(std::string controlName) : name(std::move(controlName)) {}

    std::string name;
};

}  // namespace engine
