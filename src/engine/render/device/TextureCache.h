#pragma once

#include <SDL.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/render/device/Atlas.h"
#include "engine/render/device/InkMap.h"
#include "engine/render/device/PixelSource.h"

namespace engine {

/// What a triangle is filled with. No handle means its plain colour.
struct Texture {
    SDL_Texture* handle = nullptr;
    bool opaque = true;
    /// Where the picture lies in the handle's texture, as a share of its sides (left, top, width, height).
    SDL_FRect area{0, 0, 1, 1};
    /// The empty squares of a large picture, if it has any.
    const InkMap* ink = nullptr;
    /// Stands for this very copy of a picture, never for another, as a handle may once it is let go.
    std::uint64_t serial = 0;
};

/// The device's copies of pictures, made when first drawn. SDL makes no mipmaps, so a picture that
/// is drawn at half its size or less gets shrunk copies here; without them it would shimmer.
///
/// A large picture first drawn small keeps its finer copies in memory for a moment, and makes them
/// textures only if it grows into them, as a popup that opens does; most never do.
///
/// A new screen brings many pictures at once, and reading them one after another would hold its
/// first frame for a tenth of a second. So while decoding is deferred, a picture file that has no
/// copy yet is read on a worker and drawn as nothing; `FinishDecoding` waits for all of them, and the
/// frame is drawn again.
///
/// Changing a page of the atlas that the frame's drawing so far uses makes the device finish that
/// drawing first, which a screen of new pictures and texts would pay for again and again. So a new
/// small picture is first drawn from a texture of its own, which costs no wait, and moves into the
/// atlas at the start of the next frame, before anything is drawn.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer), _atlas(renderer) {}

    /// The copy that suits `scale` frame pixels for each of the picture's. No handle if the picture
    /// cannot be read, or is being read.
    Texture Get(const std::shared_ptr<const PixelSource>& source, float scale, bool grey);
    /// Reads the picture on a worker now, for a screen that is likely to come next; its copies wait
    /// in memory until it is drawn, but those with more than `largestSide` pixels a side if that is
    /// given: should one be drawn after all, it is read again. Where the scale that it will be drawn
    /// at is known (`drawnAt`), that copy is made as soon as the picture is read, and no finer one is
    /// kept.
    void Prefetch(const std::shared_ptr<const PixelSource>& source, int largestSide = 0, float drawnAt = 0);
    void DeferDecoding(bool defer) { _deferring = defer; }
    bool Deferring() const { return _deferring; }
    /// The threads that read pictures, which also render a frame's new texts.
    WorkerPool& Workers() { return _workers; }
    /// Makes the copies of the pictures read meanwhile. Whether there were any.
    bool FinishDecoding();
    /// Whether pictures are being read, for a frame that will be drawn again.
    bool AwaitsPictures() const { return !_reading.empty(); }
    /// Frees the copies of pictures that nobody holds any more.
    void Sweep();
    /// Moves the small pictures made since the last call into the atlas. Before a frame's drawing.
    void Pack();
    /// The atlas's pages, those in use and one kept empty.
    std::size_t AtlasPages() const { return _atlas.PageCount(); }
    /// Waits for every picture being read ahead and keeps it, as a later quiet frame finds them.
    void FinishReadingAhead();
    /// The screen has changed: the pictures read ahead and not drawn yet, as for a popup of the screen
    /// before, keep their copies as long as spares do, unless they are drawn meanwhile. The copies
    /// made for captures alone go: a score card drawn at the size of a gallery's picture would keep a
    /// background's whole copy for the run, as pictures from files keep theirs.
    void ScreenChanged();
    /// Whether pictures asked for ahead are still being read; those read are kept.
    bool ReadingAhead();
    /// Between these, the copies made or read ahead are a capture's, until a screen draws them too.
    void BeginCapture() { _capturing = true; }
    void EndCapture() { _capturing = false; }
    /// How many picture files drawings have found neither read nor being read ahead, and waited
    /// for, since the start.
    std::size_t ReadForDrawing() const { return _readForDrawing; }

private:
    using Key = std::pair<const PixelSource*, bool>;
    /// A picture ready for the device: the whole, then each half of the one before.
    struct Decoded {
        std::vector<Picture> levels;
        std::vector<std::shared_ptr<const InkMap>> inks;  ///< Of the large levels that have empty squares.
        bool opaque = false;
        bool read = false;
        std::size_t dropped = 0;  ///< The first levels, let go as larger than a place shows.
        /// Of a copy made at the very size that a capture draws, that size as a share of the whole's;
        /// it is the last level, and the only one.
        float exact = 0;
    };
    /// One size of a picture: a square of the atlas, or a texture of its own if it is large.
    struct Level {
        Atlas::Slot slot;
        TextureHandle own;
        /// Tried: a picture halved to nothing, or one that can't be read, stays without a texture.
        bool made = false;
        std::uint64_t serial = 0;
        /// Read, but not yet a texture.
        Picture spare;
        /// Made by a capture, and not drawn on the screen since.
        bool forCapture = false;
        /// Of a copy made at a capture's size, that size as a share of the whole's: drawn larger, it
        /// is made anew.
        float holds = 0;
        std::shared_ptr<const InkMap> ink;

        std::size_t OwnBytes() const;
    };
    struct Entry {
        std::weak_ptr<const PixelSource> source;
        std::vector<Level> levels;
        bool opaque = false;
        /// Frames until the spare copies are let go.
        int spareFrames = 0;

        Texture At(std::size_t level) const;
        /// Each copy of a picture of that size made, or read and waiting to be, but those with more
        /// than `largestSide` pixels a side if that is given.
        bool HasEveryCopy(Vec2 size, int largestSide) const;
    };
    /// A small picture drawn from a texture of its own until it moves into the atlas.
    struct Unpacked {
        Key key;
        std::size_t level = 0;
        const SDL_Texture* own = nullptr;
        Picture picture;
    };
    struct Reading {
        std::shared_ptr<const PixelSource> source;
        std::future<Decoded> decoded;
        std::size_t level = 0;
        /// Of a read ahead: whether a worker has taken it up, or a frame that needs it now took it over.
        std::shared_ptr<std::atomic<bool>> taken;
        int largestSide = 0;
        bool forCapture = false;  ///< Read ahead for a capture.
        float exact = 0;          ///< Of one read at a capture's very size: that scale.
    };

    static Decoded Decode(const PixelSource& source, bool grey, std::size_t levels);
    static Decoded DecodePixels(const PixelSource& source, bool grey, std::size_t levels);
    /// Maps the empty squares of the large levels from `first` on: those drawn from a texture of their own.
    static void MapInk(Decoded& decoded, std::size_t first);
    /// All copies, but those with more than `largestSide` pixels a side if that is given, let go on
    /// the worker, where freeing them costs no frame.
    static Decoded DecodeAhead(const PixelSource& source, int largestSide);
    /// The one copy of the picture at `scale` of its size, as a capture draws it, at `level`.
    static Decoded DecodeExact(const PixelSource& source, float scale, std::size_t level);
    /// Makes textures of the copy `drawn` and the coarser large ones; the finer large ones wait as
    /// spares, the other small ones to be made soon.
    void Upload(const Key& key, Decoded& decoded, std::size_t drawn);
    void Make(const Key& key, std::size_t index, Level& level, const Picture& picture);
    /// Makes the drawn copy of a picture read ahead, at its first drawing, and its small ones soon.
    void MakeReadAhead(const Key& key, Entry& entry, std::size_t drawn);
    /// Lets go of the picture's spares in a while, unless it grows into them.
    void StartSpareCountdown(const Key& key, Entry& entry);
    /// Makes a few of the small copies waiting to be made into the atlas, before a frame draws.
    void MakeSoon();
    /// Keeps a picture read ahead, and makes the copy that it will be drawn at if that is known.
    void Keep(const Key& key, Reading& reading);
    /// Keeps the pictures read ahead that are ready.
    void Collect();
    /// Keeps all copies as spares until the picture is first drawn.
    void Hold(const Key& key, const std::shared_ptr<const PixelSource>& source, Decoded& decoded);

    SDL_Renderer* _renderer;
    Atlas _atlas;  // before the entries, whose squares it holds
    std::map<Key, Entry> _entries;
    std::map<Key, Reading> _reading;
    std::map<Key, Reading> _prefetching;
    std::vector<Key> _spared;
    std::vector<std::pair<Key, std::size_t>> _makeSoon;  ///< Small copies not drawn yet, to make.
    std::vector<Unpacked> _unpacked;
    bool _deferring = false;
    bool _capturing = false;
    std::size_t _readForDrawing = 0;
    WorkerPool _workers;  // last, so that it ends first
};

}  // namespace engine
