/*
 * Checks each field's type before converting it, so that a wrong one is recorded instead of making
 * the JSON library throw. `_problem` links the methods: the first mismatch fills it, and from then
 * on `Find` returns null, which turns later reads into no-ops. A caller can therefore read all its
 * fields in a row and check `Ok` once at the end.
 */
#include "game/velmora/NamedFields.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Velmora {

namespace {

bool IsInt32(const nlohmann::json& value) {
    // Compared as unsigned first, since 18446744073709551615 converted to a signed 64-bit number
    // would be -1 and pass the range check below. 2147483647 passes and 2147483648 doesn't.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// Only a reference is kept, so the JSON must outlive this reader.
NamedFields::NamedFields(const nlohmann::json& fields) : _fields(fields) {
    if (!fields.is_object()) _problem = "the record is not an object";
}

const nlohmann::json* NamedFields::Find(const char* name) const {
    if (!Ok()) return nullptr;
    const auto found = _fields.find(name);
    // A JSON null counts as a missing field.
    return found == _fields.end() || found->is_null() ? nullptr : &*found;
}

void NamedFields::Fail(const char* name, const char* expected) {
    if (Ok()) _problem = fmt::format("\"{}\" is not {}", name, expected);
}

void NamedFields::Read(const char* name, std::string& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    if (!field->is_string()) return Fail(name, "a text");
    value = field->get<std::string>();
}

void NamedFields::Read(const char* name, bool& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    if (!field->is_boolean()) return Fail(name, "true or false");
    value = field->get<bool>();
}

void NamedFields::Read(const char* name, std::int32_t& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    if (!IsInt32(*field)) return Fail(name, "a 32-bit whole number");
    value = field->get<std::int32_t>();
}

void NamedFields::Read(const char* name, float& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    // Whole numbers pass too: 3 is read as 3.0.
    if (!field->is_number()) return Fail(name, "a number");
    value = field->get<float>();
}

void NamedFields::Read(const char* name, std::vector<std::int32_t>& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    if (!field->is_array()) return Fail(name, "a list");
    // Filled on the side, so a bad item leaves the caller's list as it was.
    std::vector<std::int32_t> items;
    for (const nlohmann::json& item : *field) {
        if (!IsInt32(item)) return Fail(name, "a list of 32-bit whole numbers");
        items.push_back(item.get<std::int32_t>());
    }
    value = std::move(items);
}

const nlohmann::json* NamedFields::Object(const char* name) {
    const nlohmann::json* field = Find(name);
    if (field && !field->is_object()) {
        Fail(name, "an object");
        return nullptr;
    }
    return field;
}

}  // namespace Velmora
