#include "platform/UntrustedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::UntrustedJson {

namespace {

using nlohmann::json;

constexpr int kMaxDepth = 32;

/// The library's own tree builder, giving up past `kMaxDepth`.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit ShallowBuilder(json& result) : json_sax_dom_parser(result, /*allow_exceptions=*/false) {}

    bool start_object(std::size_t size) {
        return ++_depth <= kMaxDepth && json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size) {
        return ++_depth <= kMaxDepth && json_sax_dom_parser::start_array(size);
    }
    bool end_object() { return --_depth >= 0 && json_sax_dom_parser::end_object(); }
    bool end_array() { return --_depth >= 0 && json_sax_dom_parser::end_array(); }

private:
    int _depth = 0;
};

std::optional<json> Read(std::string_view input, json::input_format_t format) {
    try {
        json result;
        ShallowBuilder builder(result);
        if (json::sax_parse(input.begin(), input.end(), &builder, format)) return result;
    } catch (const json::exception&) {
        // A declared length beyond all memory is thrown, not reported.
    }
    return std::nullopt;
}

}  // namespace

std::optional<json> Parse(std::string_view text) {
    return Read(text, json::input_format_t::json);
}

std::optional<json> ParseCbor(std::span<const std::uint8_t> bytes) {
    // Open-ended strings nest too, out of the builder's sight: bound the bytes that could open one.
    constexpr int kMaxOpeners = 200;
    const auto mayOpenString = [](std::uint8_t byte) { return byte == 0x5F || byte == 0x7F; };
    if (std::ranges::count_if(bytes, mayOpenString) > kMaxOpeners) return std::nullopt;
    return Read({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, json::input_format_t::cbor);
}

std::string Dump(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace platform::UntrustedJson
