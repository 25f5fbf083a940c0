#include "engine/render/device/TextureCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/device/Pixels.h"

namespace engine {
namespace {

constexpr std::size_t kLevels = 6;
/// A little over a half, so that rounding never costs a picture drawn at half size its exact copy.
constexpr float kShrinkBelow = 0.52f;

}  // namespace

Texture TextureCache::Get(const std::shared_ptr<const PixelSource>& source, float scale, bool grey) {
    std::size_t level = 0;
    for (; scale < kShrinkBelow && level + 1 < kLevels; scale *= 2) ++level;

    const Key key{source.get(), grey};
    Entry& entry = _entries[key];
    if (entry.source.expired()) entry = {source, {}, false};
    if (level < entry.levels.size()) return entry.At(level);

    // What is drawn small at all is often growing or shrinking: make every level from one decoding.
    const std::size_t levels = level == 0 ? 1 : kLevels;
    const bool fromFile = !source->Name().empty();
    if (_deferring && fromFile) {
        if (!_reading.contains(key)) {
            _reading[key] = {
                source, _workers.Submit([source, grey, levels] { return Decode(*source, grey, levels); })};
        }
        return {};
    }
    Decoded decoded = Decode(*source, grey, levels);
    if (!decoded.read) source->Load();  // which says why
    Upload(entry, decoded);
    return level < entry.levels.size() ? entry.At(level) : Texture{};
}

bool TextureCache::FinishDecoding() {
    if (_reading.empty()) return false;
    for (auto& [key, reading] : _reading) {
        const Decoded decoded = reading.decoded.get();
        if (!decoded.read) reading.source->Load();  // which says why
        Entry& entry = _entries[key];
        if (entry.source.expired()) entry = {reading.source, {}, false};
        Upload(entry, decoded);
    }
    _reading.clear();
    return true;
}

TextureCache::Decoded TextureCache::Decode(const PixelSource& source, bool grey, std::size_t levels) {
    Decoded decoded;
    std::optional<Picture> picture = source.Read();
    if (!picture) return decoded;
    decoded.read = true;
    if (grey) pixels::MakeGrey(*picture);
    decoded.opaque = pixels::IsOpaque(*picture);
    decoded.levels.push_back(std::move(*picture));
    while (decoded.levels.size() < levels && !decoded.levels.back().Empty())
        decoded.levels.push_back(pixels::Halved(decoded.levels.back()));
    return decoded;
}

void TextureCache::Upload(Entry& entry, const Decoded& decoded) {
    if (!decoded.read) {
        entry.levels.resize(std::max(entry.levels.size(), kLevels));  // empty, and so never read again
        return;
    }
    entry.opaque = decoded.opaque;
    const std::size_t present = entry.levels.size();
    if (decoded.levels.size() <= present) return;
    entry.levels.resize(decoded.levels.size());
    for (std::size_t i = present; i < decoded.levels.size(); ++i) {
        const Picture& picture = decoded.levels[i];
        if (picture.Empty()) continue;
        if ((entry.levels[i].slot = _atlas.Place(picture))) continue;
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 picture.Width(), picture.Height());
        if (!texture) {
            Log::Error("Cannot make a texture: {}", SDL_GetError());
            continue;
        }
        entry.levels[i].own.reset(texture);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture, nullptr, picture.Bytes().data(), picture.Width() * 4);
    }
}

Texture TextureCache::Entry::At(std::size_t level) const {
    const Level& copy = levels[level];
    if (copy.slot) return {copy.slot.Handle(), opaque, copy.slot.Area()};
    return {copy.own.get(), opaque};
}

void TextureCache::Sweep() {
    std::erase_if(_entries, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine
