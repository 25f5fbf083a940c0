#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A character of a text with what the tags around it ask for.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    bool underline = false;
    std::optional<std::string> link;
};

/// Decodes UTF-8, with a question mark for each bad byte. With `markup`, known tags take effect
/// and anything else in angle brackets stays text.
std::vector<Letter> ReadLetters(std::string_view text, bool markup);

void AppendUtf8(std::string& text, char32_t code);

}  // namespace engine
