#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

/// Reads a record's fields by name out of JSON that came from a file or a server. A missing field keeps
/// the value it had; a field of another type spoils the whole record, so that nothing half-read is used.
class NamedFields {
public:
    /// `fields` that are not an object spoil the record at once.
    explicit NamedFields(const nlohmann::json& fields);

    void Read(const char* name, std::string& value);
    void Read(const char* name, bool& value);
    void Read(const char* name, std::int32_t& value);
    void Read(const char* name, float& value);
    void Read(const char* name, std::vector<std::int32_t>& value);
    /// The object under that name, or null if there is none; one of another type spoils the record.
    const nlohmann::json* Object(const char* name);

    /// Whether every field read so far had its type. The first one that didn't is named in `Problem`.
    bool Ok() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }

private:
    const nlohmann::json* Find(const char* name) const;
    void Fail(const char* name, const char* expected);

    const nlohmann::json& _fields;
    std::string _problem;
};

}  // namespace Velmora
