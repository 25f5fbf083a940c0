#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A content file that can't be used. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked view into a JSON content file: whatever is missing, listed twice or of the wrong type
/// throws a `ContentError` that says where.
class JsonValue {
public:
    static JsonValue LoadFile(const std::string& path);
    /// A file of the assets, such as "data/themes.json".
    static JsonValue LoadAsset(const std::string& relative);
    static JsonValue Parse(const std::string& text, std::string fileName);

    bool Has(const std::string& key) const;
    JsonValue operator[](const std::string& key) const;
    std::vector<JsonValue> Items(std::size_t atLeast = 0) const;
    /// Sorted by key.
    std::vector<std::pair<std::string, JsonValue>> Members() const;

    bool Bool() const;
    int Int(int low = INT32_MIN, int high = INT32_MAX) const;
    std::int64_t Long() const;
    float Float() const { return float(Double()); }
    double Double() const;
    std::string String() const;
    std::vector<std::string> Strings(std::size_t atLeast = 0) const;
    /// `[x, y]`
    Vec2 ToVec2() const;
    /// "#RRGGBB" or "#RRGGBBAA"
    Color ToColor() const;
    /// Which of `names` the text is: for enumerations.
    int OneOf(const std::vector<std::string>& names) const;

    /// For rules of the caller's own.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field);

    JsonValue Inner(const nlohmann::json& value, std::string field) const;
    void Require(bool holds, const char* expected) const;

    std::shared_ptr<const nlohmann::json> _value;
    std::string _file;
    std::string _field;
};

}  // namespace engine
