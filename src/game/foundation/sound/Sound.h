#pragma once

#include <string>

/// A clip and the name that the game asks for it by.
struct Sound {
    std::string name;
    std::string clip;
};
