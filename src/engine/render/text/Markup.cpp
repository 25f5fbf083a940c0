/*
 * Turns UTF-8 text into letters that carry the colour, underline and link in force at their place,
 * and encodes single characters back. ReadLetters offers what lies between a '<' and the next '>'
 * to OpenTags; if that refuses it, TakeCode takes the '<' as plain text and reading goes on right
 * behind it. Either way the text gets shorter, so the loop ends. A tag left open lasts to the end
 * of the text.
 */
#include "engine/render/text/Markup.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

/// Takes one character off the front.
char32_t TakeCode(std::string_view& text) {
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return '?';
    char32_t code = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) return '?';
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses surrogates and overlong forms: C1 81 would give 0x41, below the 0x80 where two bytes
    // start. Only the lead byte is gone by now, so 81 is read next and gives a second question
    // mark.
    if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return '?';
    text.remove_prefix(more);
    return code;
}

std::optional<Color> ReadColor(std::string_view digits) {
    std::uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so "12g456" ends early and its
    // tag stays text.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgb);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// False if this is no tag of ours.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=#", kLink = "link=\"";
        if (tag == "u" || tag == "/u") {
            _underline = tag == "u";
        } else if (tag == "/link") {
            _link.reset();
        } else if (tag == "/color") {
            // Colours nest, so closing one brings back the one around it; a stray closing tag
            // vanishes without effect.
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag.starts_with(kLink) && tag.size() > kLink.size() && tag.ends_with('"')) {
            // Here the tag is longer than its prefix, so the closing quote is not the opening one.
            // Links don't nest: a new one replaces the last.
            _link = tag.substr(kLink.size(), tag.size() - kLink.size() - 1);
        } else if (const auto color =
                       tag.starts_with(kColor) ? ReadColor(tag.substr(kColor.size())) : std::nullopt) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    Letter Dress(char32_t code) const {
        return {code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _underline, _link};
    }

private:
    std::vector<Color> _colors;
    bool _underline = false;
    std::optional<std::string> _link;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
    std::vector<Letter> letters;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t close = markup && text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        const char32_t code = TakeCode(text);
        // A tab becomes one space; other control characters but the line break are dropped.
        if (code == '\t') letters.push_back(tags.Dress(' '));
        if (code >= ' ' || code == '\n') letters.push_back(tags.Dress(code));
    }
    return letters;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+20AC has two more bytes: E2 from its top bits, then 82 and AC.
    text += static_cast<char>(kLead[more] | code >> 6 * more);
    while (more-- > 0) text += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
}

}  // namespace engine
