/*
 * Turns C++ values into JSON and back. Write stores what Encode makes, and Read hands out only
 * what Decode accepts; both pick their branch at compile time and call themselves for the items of
 * a list. Copies of a record share one JSON object until EditJson gives the one being changed its
 * own.
 */
#include "platform/Record.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

namespace {

using nlohmann::json;

// A string has a value_type too, but it is no vector, so it is stored as text.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
json Encode(const T& value) {
    if constexpr (std::is_same_v<T, engine::DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, Record>) {
        return value.Json();
    } else if constexpr (List<T>) {
        json items = json::array();
        for (const auto& item : value) items.push_back(Encode(item));
        return items;
    } else {
        return value;
    }
}

template <class T>
std::optional<T> Decode(const json& stored, const std::string& field) {
    // Tested before the integers, since std::is_integral_v holds for bool too.
    if constexpr (std::is_same_v<T, bool>) {
        if (stored.is_boolean()) return stored.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // Compared before any narrowing: 3000000000 is refused for an int, not wrapped. A stored
        // 3.0 is no integer and is refused too.
        const bool fits = stored.is_number_unsigned()
                              ? std::in_range<T>(stored.get<std::uint64_t>())
                              : stored.is_number_integer() && std::in_range<T>(stored.get<std::int64_t>());
        if (fits) return stored.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (stored.is_number() && std::abs(stored.get<double>()) <= std::numeric_limits<T>::max())
            return stored.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (stored.is_string()) return stored.get<std::string>();
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (stored.is_string()) {
            if (const auto date = engine::DateTime::Parse(stored.get<std::string>())) return date;
        }
    } else if constexpr (std::is_same_v<T, Record>) {
        if (stored.is_object()) return Record(stored);
    } else if (stored.is_array()) {
        T items;
        for (const json& item : stored) {
            // A bad item is dropped and the later ones move up: [1, "x", 3] read as integers gives
            // [1, 3].
            auto decoded = Decode<typename T::value_type>(item, "an item of " + field);
            if (decoded) items.push_back(std::move(*decoded));
        }
        return items;
    }
    engine::Log::Warning("Ignored {}: its value is of the wrong type or out of range", field);
    return std::nullopt;
}

}  // namespace

Record::Record() : Record(json::object()) {}

Record::Record(json fields) : _fields(std::make_shared<json>(std::move(fields))) {}

template <Storable T>
bool Record::Read(const std::string& field, T& value) const {
    // Returns before Decode, so a missing field logs nothing.
    if (!Has(field)) return false;
    auto decoded = Decode<T>(_fields->at(field), '"' + field + '"');
    if (decoded) value = std::move(*decoded);
    return decoded.has_value();
}

template <Storable T>
void Record::Write(const std::string& field, const T& value) {
    // Encoded before the field is created, so that a record written into itself stores its fields
    // without the new one.
    json encoded = Encode(value);
    EditJson()[field] = std::move(encoded);
}

bool Record::Has(const std::string& field) const {
    return _fields->contains(field);
}

json& Record::EditJson() {
    // Other records may point at this object. Don't keep the returned reference: once the record
    // is copied, a change through it shows in both.
    if (_fields.use_count() > 1) _fields = std::make_shared<json>(*_fields);
    return *_fields;
}

// Compiled here once for every storable type, which keeps the JSON library out of the header. A type
// can't be put in brackets there.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define STORABLE(T)                                           \
    template bool Record::Read(const std::string&, T&) const; \
    template void Record::Write(const std::string&, const T&);
// NOLINTEND(bugprone-macro-parentheses)
STORABLE(bool)
STORABLE(int)
STORABLE(std::int64_t)
STORABLE(float)
STORABLE(double)
STORABLE(std::string)
STORABLE(engine::DateTime)
STORABLE(Record)
STORABLE(std::vector<int>)
STORABLE(std::vector<std::string>)
STORABLE(std::vector<Record>)

}  // namespace platform
