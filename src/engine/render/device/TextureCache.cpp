#include "engine/render/device/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/device/Pixels.h"

namespace engine {
namespace {

constexpr std::size_t kLevels = 6;
/// A little over a half, so that rounding never costs a picture drawn at half size its exact copy.
constexpr float kShrinkBelow = 0.52f;
/// How long a spare copy waits to be grown into: longer than any popup takes to open.
constexpr int kSpareFrames = 120;
/// Small copies made outside a frame's drawing, each frame: a few milliseconds at most.
constexpr std::size_t kMadeSoonAFrame = 12;
/// The bytes of textures of their own let go of each drawing, once nobody holds their pictures: more
/// than a screen's large pictures, as a screen that comes and goes every few frames must not pile up.
constexpr std::size_t kLetGoAFrame = std::size_t{24} << 20;

/// A copy made for a capture is this much larger than the capture draws it, and may serve a drawing
/// a little larger still.
constexpr float kExactMargin = 1.05f;
constexpr float kExactSlack = 1.01f;

/// The largest side of a picture's copy at that level.
int SideAt(Vec2 size, std::size_t level) {
    int side = int(std::max(size.x, size.y));
    for (std::size_t i = 0; i < level; ++i) side = (side + 1) / 2;
    return side;
}

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

/// The copy that a drawing at `scale` screen pixels a picture's pixel uses.
std::size_t LevelFor(float scale) {
    std::size_t level = 0;
    for (; scale < kShrinkBelow && level + 1 < kLevels; scale *= 2) ++level;
    return level;
}

}  // namespace

Texture TextureCache::Get(const std::shared_ptr<const PixelSource>& source, float scale, bool grey) {
    const std::size_t level = LevelFor(scale);

    const Key key{source.get(), grey};
    Entry& entry = _entries[key];
    if (entry.source.expired()) entry = {.source = source};
    if (level < entry.levels.size()) {
        Level& copy = entry.levels[level];
        // A copy made for a capture at its size, drawn larger: made anew from the whole.
        if (copy.holds > 0 && scale > copy.holds * kExactSlack) copy = {};
        if (!_capturing) copy.forCapture = false;  // the screen draws it too
        if (copy.made) {
            // Read ahead again but drawn from a copy made before: its spares wait no longer than others.
            if (entry.spareFrames < 0) StartSpareCountdown(key, entry);
            return entry.At(level);
        }
        if (!copy.spare.Empty()) {
            if (entry.spareFrames < 0) {
                MakeReadAhead(key, entry, level);
            } else {
                Make(key, level, copy, std::exchange(copy.spare, {}));
            }
            return entry.At(level);
        }
    }
    // Drawn larger than it was read ahead for, it is read whole: that read keeps no such copy.
    if (const auto ahead = _prefetching.find(key);
        ahead != _prefetching.end() && ahead->second.largestSide > 0 &&
        SideAt(source->Size(), level) > ahead->second.largestSide) {
        ahead->second.taken->exchange(true);  // nobody waits for it now
        _prefetching.erase(ahead);
    }
    // A picture read ahead is waited for, not read again.
    if (auto ahead = _prefetching.extract(key)) {
        Reading reading = std::move(ahead.mapped());
        reading.level = level;
        // Still queued behind reads for later screens: read at once, before them.
        if (reading.taken && !reading.taken->exchange(true)) {
            reading.decoded = _workers.Submit(
                [source, largestSide = reading.largestSide, exact = reading.exact, level = reading.level] {
                    return exact > 0 ? DecodeExact(*source, exact, level) : DecodeAhead(*source, largestSide);
                },
                WorkerPool::Wait::Now);
        }
        if (_deferring) {
            _reading.emplace(key, std::move(reading));
            return {};
        }
        Decoded decoded = reading.decoded.get();
        Upload(key, decoded, level);
        return entry.levels[level].made ? entry.At(level) : Texture{};
    }

    // What is drawn small at all is often growing or shrinking: make every level from one decoding.
    const std::size_t levels = level == 0 ? 1 : kLevels;
    const bool fromFile = !source->Name().empty();
    if (_deferring && fromFile) {
        const auto [reading, isNew] = _reading.try_emplace(key);
        if (isNew) {
            ++_readForDrawing;
            reading->second = {
                source,
                _workers.Submit([source, grey, levels] { return Decode(*source, grey, levels); },
                                WorkerPool::Wait::Now),
                level};
        }
        reading->second.level = std::min(reading->second.level, level);
        return {};
    }
    if (fromFile) ++_readForDrawing;
    Decoded decoded = Decode(*source, grey, levels);
    if (!decoded.read) source->Load();  // which says why
    Upload(key, decoded, level);
    return entry.levels[level].made ? entry.At(level) : Texture{};
}

void TextureCache::Prefetch(const std::shared_ptr<const PixelSource>& source, int largestSide,
                            float drawnAt) {
    const Key key{source.get(), false};
    if (source->Name().empty() || _reading.contains(key) || _prefetching.contains(key)) return;
    // A picture drawn before may have let go of the copies that the next screen draws: that one, where
    // it is known, else any that it may draw.
    if (const auto found = _entries.find(key); found != _entries.end()) {
        const Entry& entry = found->second;
        if (drawnAt > 0 && LevelFor(drawnAt) < entry.levels.size()) {
            const Level& drawn = entry.levels[LevelFor(drawnAt)];
            if (drawn.made || !drawn.spare.Empty()) return;
        } else if (entry.HasEveryCopy(source->Size(), largestSide)) {
            return;
        }
    }
    // A capture draws a picture at one size only, the gallery's: a copy of just that size will do.
    // A large background drawn at 0.6 of its size would otherwise keep its whole copy.
    // A little larger, as a character that breathes is drawn a little larger or smaller from frame
    // to frame.
    if (const float made = drawnAt * kExactMargin; _capturing && drawnAt > 0 && made < 1) {
        const std::size_t level = LevelFor(drawnAt);
        auto taken = std::make_shared<std::atomic<bool>>(false);
        auto decoded = _workers.Submit([source, made, level, taken] {
            return taken->exchange(true) ? Decoded{} : DecodeExact(*source, made, level);
        });
        _prefetching[key] = {source, std::move(decoded), level, taken, 0, true, made};
        return;
    }
    // Drawn at a known size, as the box is, it needs no finer copy: a window made larger reads it again.
    if (drawnAt > 0) {
        const int drawnSide = SideAt(source->Size(), LevelFor(drawnAt));
        largestSide = largestSide > 0 ? std::min(largestSide, drawnSide) : drawnSide;
    }
    auto taken = std::make_shared<std::atomic<bool>>(false);
    auto decoded = _workers.Submit([source, largestSide, taken] {
        return taken->exchange(true) ? Decoded{} : DecodeAhead(*source, largestSide);
    });
    _prefetching[key] = {source, std::move(decoded), drawnAt > 0 ? LevelFor(drawnAt) : kLevels,
                         taken,  largestSide,        _capturing};
}

void TextureCache::Collect() {
    using namespace std::chrono_literals;
    for (auto ahead = _prefetching.begin(); ahead != _prefetching.end();) {
        auto& [key, reading] = *ahead;
        if (reading.decoded.wait_for(0s) != std::future_status::ready) {
            ++ahead;
            continue;
        }
        Keep(key, reading);
        ahead = _prefetching.erase(ahead);
    }
}

void TextureCache::Hold(const Key& key, const std::shared_ptr<const PixelSource>& source, Decoded& decoded) {
    Entry& entry = _entries[key];
    if (entry.source.expired()) entry = {.source = source};
    entry.levels.resize(kLevels);
    entry.opaque = decoded.opaque;
    for (std::size_t i = 0; i < kLevels; ++i) {
        Level& level = entry.levels[i];
        if (level.made) continue;
        if (i < decoded.dropped) continue;  // read again, should it be drawn after all
        if (i < decoded.levels.size() && !decoded.levels[i].Empty()) {
            level.spare = std::move(decoded.levels[i]);
            level.ink = decoded.inks[i];
            level.holds = i + 1 == decoded.levels.size() ? decoded.exact : 0;
        } else if (decoded.exact == 0) {
            level.made = true;  // halved to nothing
        }
    }
    entry.spareFrames = -1;
}

bool TextureCache::FinishDecoding() {
    if (_reading.empty()) return false;
    while (_workers.HelpNow()) continue;  // rather than wait
    for (auto& [key, reading] : _reading) {
        Decoded decoded = reading.decoded.get();
        if (!decoded.read) reading.source->Load();  // which says why
        Entry& entry = _entries[key];
        if (entry.source.expired()) entry = {.source = reading.source};
        Upload(key, decoded, reading.level);
    }
    _reading.clear();
    return true;
}

TextureCache::Decoded TextureCache::Decode(const PixelSource& source, bool grey, std::size_t levels) {
    Decoded decoded = DecodePixels(source, grey, levels);
    MapInk(decoded, 0);
    return decoded;
}

void TextureCache::MapInk(Decoded& decoded, std::size_t first) {
    decoded.inks.resize(decoded.levels.size());
    if (decoded.opaque) return;
    for (std::size_t i = first; i < decoded.levels.size(); ++i) {
        const Picture& picture = decoded.levels[i];
        if (std::max(picture.Width(), picture.Height()) > Atlas::kLargestSide)
            decoded.inks[i] = InkMap::Of(picture);
    }
}

TextureCache::Decoded TextureCache::DecodePixels(const PixelSource& source, bool grey, std::size_t levels) {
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

TextureCache::Decoded TextureCache::DecodeExact(const PixelSource& source, float scale, std::size_t level) {
    Decoded decoded = DecodePixels(source, false, 1);
    if (!decoded.read) return decoded;
    const Picture whole = std::move(decoded.levels[0]);
    const int width = std::max(1, int(std::ceil(float(whole.Width()) * scale)));
    const int height = std::max(1, int(std::ceil(float(whole.Height()) * scale)));
    decoded.dropped = level;
    decoded.levels.assign(decoded.dropped, Picture{});
    decoded.levels.push_back(pixels::Resized(whole, width, height));
    decoded.exact = scale;
    MapInk(decoded, decoded.dropped);
    return decoded;
}

TextureCache::Decoded TextureCache::DecodeAhead(const PixelSource& source, int largestSide) {
    Decoded decoded = DecodePixels(source, false, kLevels);
    for (Picture& picture : decoded.levels) {
        if (largestSide <= 0 || std::max(picture.Width(), picture.Height()) <= largestSide) break;
        picture = {};
        ++decoded.dropped;
    }
    MapInk(decoded, decoded.dropped);
    return decoded;
}

void TextureCache::Upload(const Key& key, Decoded& decoded, std::size_t drawn) {
    Entry& entry = _entries[key];
    entry.levels.resize(kLevels);
    if (!decoded.read) {
        for (Level& level : entry.levels) level.made = true;  // empty, and so never read again
        return;
    }
    entry.opaque = decoded.opaque;
    const bool halvedAway = decoded.levels.back().Empty() && decoded.exact == 0;
    for (std::size_t i = 0; i < kLevels; ++i) {
        Level& level = entry.levels[i];
        if (level.made || i < decoded.dropped) continue;  // the dropped are read again if drawn
        if (i >= decoded.levels.size()) {
            level.made = halvedAway;
            continue;
        }
        Picture& picture = decoded.levels[i];
        level.ink = decoded.inks[i];
        level.holds = i + 1 == decoded.levels.size() ? decoded.exact : 0;
        const bool large = std::max(picture.Width(), picture.Height()) > Atlas::kLargestSide;
        if (i == drawn || (i > drawn && large)) {
            Make(key, i, level, picture);
            continue;
        }
        // The other copies wait: the finer large ones in case the picture grows into them, the small
        // ones to be made into the atlas before a later frame, as a screen that opens brings dozens.
        level.spare = std::move(picture);
        if (!large) _makeSoon.push_back({key, i});
        if (std::exchange(entry.spareFrames, kSpareFrames) <= 0)
            _spared.push_back(key);  // -1: held, not listed
    }
}

// A picture read ahead is often drawn at one size and soon at another, as a character in the game's
// strip of levels and then in its list of levels, and must not be read again for that once its spares
// are let go: its small copies are all made, as the atlas holds them cheaply. Its other large ones,
// such as the jar's, stay spares a while, in case it grows or shrinks.
void TextureCache::MakeReadAhead(const Key& key, Entry& entry, std::size_t drawn) {
    Make(key, drawn, entry.levels[drawn], std::exchange(entry.levels[drawn].spare, {}));
    // A popup's pictures are first drawn tiny, as it opens from nothing, and all at once: the other
    // small copies are made a few a frame, well before the spares are let go.
    for (std::size_t i = 0; i < entry.levels.size(); ++i) {
        const Picture& spare = entry.levels[i].spare;
        if (!spare.Empty() && std::max(spare.Width(), spare.Height()) <= Atlas::kLargestSide)
            _makeSoon.push_back({key, i});
    }
    StartSpareCountdown(key, entry);
}

void TextureCache::StartSpareCountdown(const Key& key, Entry& entry) {
    entry.spareFrames = kSpareFrames;
    _spared.push_back(key);
}

void TextureCache::MakeSoon() {
    const std::size_t count = std::min(_makeSoon.size(), kMadeSoonAFrame);
    for (const auto& [key, index] : std::span(_makeSoon).first(count)) {
        const auto found = _entries.find(key);
        if (found == _entries.end() || found->second.source.expired()) continue;
        Level& level = found->second.levels[index];
        if (level.made || level.spare.Empty()) continue;
        // Nothing of the frame is drawn yet, so the atlas takes it at no wait.
        if ((level.slot = _atlas.Place(level.spare))) {
            level.made = true;
            level.spare = {};
            level.serial = NextSerial();
        } else {
            Make(key, index, level, std::exchange(level.spare, {}));
        }
    }
    _makeSoon.erase(_makeSoon.begin(), _makeSoon.begin() + std::ptrdiff_t(count));
}

void TextureCache::ScreenChanged() {
    for (auto& [key, entry] : _entries) {
        if (entry.spareFrames < 0) StartSpareCountdown(key, entry);
        for (Level& level : entry.levels) {
            if (level.forCapture) level = {};  // read again should a screen draw it
        }
    }
    // Those still being read for a capture go too; the worker that has not begun one skips it.
    std::erase_if(_prefetching, [](const auto& item) {
        const Reading& reading = item.second;
        if (!reading.forCapture) return false;
        if (reading.taken) reading.taken->exchange(true);
        return true;
    });
}

bool TextureCache::ReadingAhead() {
    Collect();
    return !_prefetching.empty();
}

void TextureCache::FinishReadingAhead() {
    for (auto& [key, reading] : std::exchange(_prefetching, {})) Keep(key, reading);
}

void TextureCache::Keep(const Key& key, Reading& reading) {
    Decoded decoded = reading.decoded.get();
    if (!decoded.read) return;  // its drawing will say why
    Hold(key, reading.source, decoded);
    // The copy that it will be drawn at, where that is known, is made now, in a frame of the screen
    // before.
    Entry& entry = _entries[key];
    if (reading.level < kLevels && !entry.levels[reading.level].spare.Empty()) {
        MakeReadAhead(key, entry, reading.level);
        entry.levels[reading.level].forCapture = reading.forCapture;
    }
}

void TextureCache::Make(const Key& key, std::size_t index, Level& level, const Picture& picture) {
    level.made = true;
    level.spare = {};
    if (picture.Empty()) return;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.Width(), picture.Height());
    if (!texture) {
        Log::Error("Cannot make a texture: {}", SDL_GetError());
        return;
    }
    level.own.reset(texture);
    level.serial = NextSerial();
    level.forCapture = _capturing;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, picture.Bytes().data(), picture.Width() * 4);
    if (std::max(picture.Width(), picture.Height()) <= Atlas::kLargestSide)
        _unpacked.push_back({key, index, texture, picture});
}

void TextureCache::Pack() {
    MakeSoon();
    for (Unpacked& unpacked : std::exchange(_unpacked, {})) {
        const auto found = _entries.find(unpacked.key);
        if (found == _entries.end() || found->second.source.expired()) continue;
        Level& level = found->second.levels[unpacked.level];
        // Let go meanwhile, or made anew.
        if (level.own.get() != unpacked.own) continue;
        if ((level.slot = _atlas.Place(unpacked.picture))) {
            level.own.reset();
            level.serial = NextSerial();
        }
    }
}

bool TextureCache::Entry::HasEveryCopy(Vec2 size, int largestSide) const {
    if (levels.empty()) return false;
    for (const Level& level : levels) {
        const bool wanted = largestSide <= 0 || std::max(size.x, size.y) <= float(largestSide);
        if (wanted && !level.made && level.spare.Empty()) return false;
        size = glm::ceil(size / 2.f);
    }
    return true;
}

std::size_t TextureCache::Level::OwnBytes() const {
    int width = 0, height = 0;
    if (own) SDL_QueryTexture(own.get(), nullptr, nullptr, &width, &height);
    return std::size_t(width) * std::size_t(height) * 4;
}

Texture TextureCache::Entry::At(std::size_t level) const {
    const Level& copy = levels[level];
    if (copy.slot) return {copy.slot.Handle(), opaque, copy.slot.Area(), nullptr, copy.serial};
    return {copy.own.get(), opaque, {0, 0, 1, 1}, copy.ink.get(), copy.serial};
}

void TextureCache::Sweep() {
    Collect();
    // Letting go of a texture of its own costs the device a while for a large one, and a screen that
    // closes lets go of dozens at once: they go over a few frames.
    std::size_t letGo = 0;
    std::erase_if(_entries, [&letGo](const auto& item) {
        const Entry& entry = item.second;
        if (!entry.source.expired() || letGo >= kLetGoAFrame) return false;
        for (const Level& level : entry.levels) letGo += level.OwnBytes();
        return true;
    });
    // A picture listed twice, as one drawn again at another size, counts down once a frame.
    std::ranges::sort(_spared);
    _spared.erase(std::ranges::unique(_spared).begin(), _spared.end());
    std::erase_if(_spared, [this](const Key& key) {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return true;
        Entry& entry = found->second;
        // Read ahead again meanwhile: its spares wait for the drawing that it was read for.
        if (entry.spareFrames < 0) return true;
        if (--entry.spareFrames > 0) return false;
        for (Level& level : entry.levels) {
            if (level.made) continue;
            level.spare = {};
            level.ink = nullptr;
        }
        return true;
    });
}

}  // namespace engine
