#include "engine/render/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/MappedFile.h"
#include "engine/render/text/Markup.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 1000;
/// The rendered letters kept, in bytes of pixels: the letters of several screens.
constexpr std::size_t kGlyphBudget = std::size_t{8} << 20;
/// Fewer new letters than this are rendered by the text's own thread: sharing them costs more.
constexpr std::size_t kSharedFrom = 8;
/// Fonts of the library that render side by side, each with its own copy of the font's tables and
/// caches: a dozen of them took the game's memory some 5 MB higher than four.
constexpr std::size_t kMostDrawing = 4;

/// The library's fonts share one instance of it, which may open or close only one font at a time.
std::mutex& OpeningMutex() {
    static std::mutex mutex;
    return mutex;
}

/// Over the file's bytes in memory: read from the file, every letter would cost the font's library
/// a seek and a read for each of its many small lookups.
TTF_Font* Open(const MappedFile& file, const std::string& path) {
    const auto bytes = file.Bytes();
    TTF_Font* font = nullptr;
    {
        std::lock_guard lock(OpeningMutex());
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                              kMeasuringSize);
    }
    if (!font) throw std::runtime_error("Cannot read the font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// Sizes are whole points; one point at a made-up resolution gives the fractions.
int Dpi(float size) {
    return std::max(72, static_cast<int>(std::lround(size * 72)));
}

void Close(TTF_Font* font) {
    std::lock_guard lock(OpeningMutex());
    TTF_CloseFont(font);
}

/// Takes the alpha of the part of a rendered letter that has ink: the surface is a whole line high
/// and an advance wide, mostly empty, and every empty pixel would cost each text that stamps it.
void KeepInk(const SDL_Surface& argb, Font::Glyph& glyph) {
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(argb.pixels) + y * argb.pitch;
        return Uint8(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    SDL_Rect ink{argb.w, argb.h, 0, 0};  // the corners at first, then the size
    for (int y = 0; y < argb.h; ++y) {
        for (int x = 0; x < argb.w; ++x) {
            if (alpha(x, y) == 0) continue;
            ink = {std::min(ink.x, x), std::min(ink.y, y), std::max(ink.w, x + 1), std::max(ink.h, y + 1)};
        }
    }
    if (ink.x >= ink.w) return;
    glyph.width = ink.w - ink.x;
    glyph.height = ink.h - ink.y;
    glyph.origin.x -= ink.x;
    glyph.origin.y -= ink.y;
    glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    auto out = glyph.coverage.begin();
    for (int y = ink.y; y < ink.h; ++y) {
        for (int x = ink.x; x < ink.w; ++x) *out++ = alpha(x, y);
    }
}

}  // namespace

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font bold(Assets::Path("fonts/Mplus2-Bold.otf"));
        return bold;
    }
    static Font extraBold(Assets::Path("fonts/Mplus2-ExtraBold.otf"));
    return extraBold;
}

Font::Font(const std::string& path) : _path(path), _file(path) {
    TTF_Init();
    _measuring = Open(_file, path);
    _opened.push_back(Open(_file, path));
    _idle.push_back({_opened.back()});
    // Opening copies the tables it reads; of the rest, only the outlines of the letters drawn are
    // needed later.
    _file.LetGo();
}

Font::~Font() {
    for (TTF_Font* font : _opened) Close(font);
    Close(_measuring);
    TTF_Quit();
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    // SDL_ttf applies this font's kerning only to whole strings, so measure the pair as one.
    const auto [entry, isNew] = _kernings.try_emplace({first, second});
    if (isNew) {
        if (!_emptyWidth) _emptyWidth = Width({});
        entry->second =
            Width(std::u32string{first, second}) - LetterWidth(first) - LetterWidth(second) + *_emptyWidth;
    }
    return entry->second;
}

float Font::LetterWidth(char32_t letter) {
    const auto [entry, isNew] = _letterWidths.try_emplace(letter);
    if (isNew) entry->second = Width({&letter, 1});
    return entry->second;
}

float Font::Width(std::u32string_view letters) {
    std::string text = " ";  // the spaces keep overhanging strokes out of the width
    for (const char32_t letter : letters) AppendUtf8(text, letter);
    int width = 0;
    TTF_SizeUTF8(_measuring, (text + " ").c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

std::shared_ptr<const Font::Glyph> Font::Render(char32_t letter, float size, int outline) {
    const int dpi = Dpi(size);
    const auto key = std::make_tuple(letter, dpi, outline);
    {
        std::lock_guard lock(_mutex);
        if (const auto kept = _glyphs.find(key); kept != _glyphs.end()) return kept->second;
    }
    Drawing drawing = TakeDrawing();
    auto glyph = std::make_shared<const Glyph>(RenderWith(drawing, letter, dpi, outline));
    std::lock_guard lock(_mutex);
    _idle.push_back(drawing);
    _drawingLeft.notify_one();
    if (_glyphBytes > kGlyphBudget) {
        _glyphs.clear();  // a text that renders holds its letters itself
        _glyphBytes = 0;
    }
    // Another thread may have rendered the same letter meanwhile: the first one stays.
    const auto [kept, isNew] = _glyphs.try_emplace(key, std::move(glyph));
    if (isNew) _glyphBytes += kept->second->coverage.size();
    return kept->second;
}

void Font::RenderAhead(std::span<const char32_t> letters, float size, int outline, WorkerPool& pool) {
    const int dpi = Dpi(size);
    std::vector<char32_t> missing;
    {
        std::lock_guard lock(_mutex);
        for (const char32_t letter : letters) {
            if (!_glyphs.contains({letter, dpi, outline}) &&
                std::ranges::find(missing, letter) == missing.end())
                missing.push_back(letter);
        }
    }
    if (missing.size() < kSharedFrom) return;
    // Every other letter goes to the pool, and this thread renders the rest, then helps.
    std::vector<std::future<void>> shared;
    for (std::size_t i = 0; i < missing.size(); i += 2) {
        shared.push_back(
            pool.Submit([this, letter = missing[i], size, outline] { Render(letter, size, outline); },
                        WorkerPool::Wait::Now));
    }
    for (std::size_t i = 1; i < missing.size(); i += 2) Render(missing[i], size, outline);
    while (pool.HelpNow()) continue;
    for (const auto& letter : shared) letter.wait();
}

Font::Drawing Font::TakeDrawing() {
    std::unique_lock lock(_mutex);
    _drawingLeft.wait(lock, [this] { return !_idle.empty() || _opened.size() < kMostDrawing; });
    if (!_idle.empty()) {
        const Drawing drawing = _idle.back();
        _idle.pop_back();
        return drawing;
    }
    _opened.push_back(nullptr);  // counted while it opens
    lock.unlock();
    // Opened without the lock, which would hold up every thread that finds its letter kept.
    TTF_Font* font = Open(_file, _path);
    lock.lock();
    *std::ranges::find(_opened, nullptr) = font;
    return {font};
}

Font::Glyph Font::RenderWith(Drawing& drawing, char32_t letter, int dpi, int outline) {
    TTF_Font* font = drawing.font;
    if (dpi != drawing.dpi) TTF_SetFontSizeDPI(font, 1, dpi, dpi);
    drawing.dpi = dpi;
    if (outline != TTF_GetFontOutline(font)) TTF_SetFontOutline(font, outline);

    // The surface is a line high and grows for strokes that reach left of the pen or above the line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(font) - 2 * outline;
    Glyph glyph{.origin = {outline - std::min(left, 0), outline + std::max(ascent, top - 2 * outline)}};
    // A white letter: its alpha is all there is to keep.
    if (pixels::Surface argb{TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})}) {
        // The library renders in this format already; another would be converted first.
        if (argb->format->format != SDL_PIXELFORMAT_ARGB8888)
            argb.reset(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (argb) KeepInk(*argb, glyph);
    }
    return glyph;
}

}  // namespace engine
