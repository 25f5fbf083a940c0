#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace platform {

class Record;

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

/// What a field of a record, or a key of the save store, can hold.
template <class T>
concept Storable = OneOf<T, bool, int, std::int64_t, float, double, std::string, engine::DateTime, Record,
                         std::vector<int>, std::vector<std::string>, std::vector<Record>>;

/// Named values that came from outside the program, or are about to leave it. Reading never fails: a
/// damaged field is logged and passed over, and so is a damaged item of a list, so the rest is kept.
class Record {
public:
    Record();
    /// `fields` must be an object.
    explicit Record(nlohmann::json fields);

    /// Leaves `value` alone and returns false when the field is missing or holds something else.
    template <Storable T>
    bool Read(const std::string& field, T& value) const;
    template <Storable T>
    void Write(const std::string& field, const T& value);
    bool Has(const std::string& field) const;

    const nlohmann::json& Json() const { return *_fields; }
    /// For those who fill a record with values that are JSON already.
    nlohmann::json& EditJson();

private:
    std::shared_ptr<nlohmann::json> _fields;  ///< Shared between copies until one of them writes.
};

}  // namespace platform
