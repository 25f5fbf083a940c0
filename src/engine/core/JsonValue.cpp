/*
 * Walks a parsed JSON document while carrying the file name and the path of the current field, so
 * that a failure can say where it is. Parse makes the root view, operator[] and Items make inner
 * ones through Inner, and the typed readers check with Require before they convert. Views share
 * ownership of the whole document, so an inner one may outlive the view it came from.
 */
#include "engine/core/JsonValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"

namespace engine {

using nlohmann::json;

JsonValue::JsonValue(std::shared_ptr<const json> value, std::string file, std::string field)
    : _value(std::move(value)), _file(std::move(file)), _field(std::move(field)) {}

JsonValue JsonValue::LoadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ContentError(path + ": can't be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

JsonValue JsonValue::LoadAsset(const std::string& relative) {
    return LoadFile(Assets::Path(relative));
}

JsonValue JsonValue::Parse(const std::string& text, std::string fileName) {
    // The parser would quietly keep the later of two equal keys.
    std::vector<std::set<std::string>> openObjects;
    // Holds one set of seen keys for each object still open, innermost last, so the same key may
    // occur again in a nested or a neighbouring object.
    const auto refuseRepeats = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == json::parse_event_t::object_end) openObjects.pop_back();
        if (event == json::parse_event_t::key &&
            !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw ContentError(fmt::format("{}: {} is listed twice", fileName, parsed.dump()));
        }
        // Keeps the value; false would drop it from the result.
        return true;
    };
    try {
        return {std::make_shared<const json>(json::parse(text, refuseRepeats)), fileName, ""};
    } catch (const json::exception& error) {
        // The ContentError for a repeated key is no json::exception, so it passes this handler
        // unchanged.
        throw ContentError(fmt::format("{}: {}", fileName, error.what()));
    }
}

// Also false when the value isn't an object.
bool JsonValue::Has(const std::string& key) const {
    return _value->contains(key);
}

JsonValue JsonValue::operator[](const std::string& key) const {
    Require(_value->is_object(), "an object");
    const std::string field = _field.empty() ? key : _field + "." + key;
    // This view of the parent serves only to put the missing field's path in the message, as in
    // "a.json: panel.size is missing".
    if (!Has(key)) Inner(*_value, field).Fail("is missing");
    return Inner(_value->at(key), field);
}

std::vector<JsonValue> JsonValue::Items(std::size_t atLeast) const {
    Require(_value->is_array(), "a list");
    if (_value->size() < atLeast) Fail(fmt::format("must have at least {} entries", atLeast));
    std::vector<JsonValue> items;
    // The number of items so far is the index of the next one: the third entry of "rows" is named
    // "rows[2]".
    for (const json& item : *_value)
        items.push_back(Inner(item, fmt::format("{}[{}]", _field, items.size())));
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    Require(_value->is_object(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& member : _value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool JsonValue::Bool() const {
    Require(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int JsonValue::Int(int low, int high) const {
    const std::int64_t number = Long();
    // Long has already refused fractions. Doubles hold each int exactly, and comparing them also
    // catches numbers too large for 64 bits.
    if (Double() < low || Double() > high) Fail(fmt::format("must be from {} to {}", low, high));
    return int(number);
}

std::int64_t JsonValue::Long() const {
    Require(_value->is_number_integer(), "a whole number");
    return _value->get<std::int64_t>();
}

double JsonValue::Double() const {
    Require(_value->is_number(), "a number");
    return _value->get<double>();
}

std::string JsonValue::String() const {
    Require(_value->is_string(), "a text");
    return _value->get<std::string>();
}

std::vector<std::string> JsonValue::Strings(std::size_t atLeast) const {
    std::vector<std::string> texts;
    for (const JsonValue& item : Items(atLeast)) texts.push_back(item.String());
    return texts;
}

Vec2 JsonValue::ToVec2() const {
    const auto items = Items();
    Require(items.size() == 2, "[x, y]");
    return {items[0].Float(), items[1].Float()};
}

Color JsonValue::ToColor() const {
    std::string text = String();
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested before the digits are read, and reading must reach the end, so
    // "#FFB52G" fails at the G. "#FFB52E" has become FFB52EFF: the upper 24 bits are the colour
    // and the low byte, 255, gives alpha 1.
    Require(text.size() == 9 && text[0] == '#' && std::from_chars(&text[1], end, rgba, 16).ptr == end,
            "a colour such as \"#FFB52E\"");
    return Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

// The result is a position in the list, so a caller that casts it to an enumeration must list the
// names in the enumeration's order.
int JsonValue::OneOf(const std::vector<std::string>& names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

void JsonValue::Fail(const std::string& problem) const {
    throw ContentError(fmt::format("{}: {} {}", _file, _field.empty() ? "the document" : _field, problem));
}

JsonValue JsonValue::Inner(const json& value, std::string field) const {
    // Points at the inner value but shares ownership of the root, so nothing is copied and the
    // document stays alive.
    return {std::shared_ptr<const json>(_value, &value), _file, std::move(field)};
}

void JsonValue::Require(bool holds, const char* expected) const {
    if (!holds) Fail(std::string("must be ") + expected);
}

}  // namespace engine
