#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// Small pictures share a few large textures. The device draws successive triangles of one texture
/// in one call and each change of texture costs a call of its own, so a jar of characters, each a
/// body and a face, would otherwise take two calls a character.
///
/// A page is cut into shelves, rows of one of a few heights, and a shelf into the widths of its
/// pictures: a picture takes little more room than its own, where squares of powers of two would
/// leave two thirds of a page empty. The room of a picture let go joins its free neighbours on the
/// shelf, and an empty shelf its free neighbours on the page, so that the next screen's pictures
/// find it again.
///
/// A page is made whole, and the software device touches all of its memory as it does, about a
/// millisecond a megabyte: the first page alone takes longer than a frame. So the pages after it,
/// wanted only when screens bring more than the first holds, are a quarter of its size; and one that
/// empties while the others are full stays for the next screen, which would make it again.
class Atlas {
public:
    /// The first page's side. Large enough that the characters, faces and icons of a screen share
    /// one page, wherever the order of their reading puts them: a jar whose bodies and faces lay on
    /// two pages would take two calls a character again.
    static constexpr int kPageSide = 2048;
    /// The side of the pages after the first: quick enough to make within a frame, and a part-filled
    /// one keeps little memory empty.
    static constexpr int kLaterPageSide = 1024;
    /// A picture with a side above this gets a texture of its own: with its edge, it fills a shelf
    /// of 256.
    static constexpr int kLargestSide = 254;

    /// One picture's room; gives it back when it ends.
    class Slot {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept { *this = std::move(other); }
        Slot& operator=(Slot&& other) noexcept;
        ~Slot() { Release(); }

        explicit operator bool() const { return _atlas != nullptr; }
        SDL_Texture* Handle() const;
        /// Where the picture lies in its page, as a share of the page's side (left, top, width, height).
        const SDL_FRect& Area() const { return _area; }

    private:
        friend class Atlas;
        void Release();

        Atlas* _atlas = nullptr;
        std::size_t _page = 0;
        int _shelf = 0;  ///< The shelf's top.
        int _left = 0, _width = 0;
        SDL_FRect _area{};
    };

    explicit Atlas(SDL_Renderer* renderer) : _renderer(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Uploads the premultiplied picture into the room of a page, with its edge repeated a pixel
    /// around it so that filtering never reads a neighbour. No slot if the picture is too large or
    /// no page can be made.
    Slot Place(const Picture& picture);
    std::size_t PageCount() const;

private:
    /// Free stretches along a line, by start, each with its length; neighbours are joined.
    using Stretches = std::map<int, int>;
    struct Shelf {
        int height = 0;
        Stretches free;  ///< Across the page.
    };
    struct Page {
        TextureHandle texture;
        int side = 0;
        std::map<int, Shelf> shelves;  ///< By top.
        Stretches freeRows;            ///< Down the page, where no shelf stands.
    };

    /// The shelf height that holds `height` pixels: each a third or a half above the one before.
    static int ShelfHeight(int height);
    /// Takes `length` from the first stretch long enough; its start, if any.
    static std::optional<int> Take(Stretches& stretches, int length);
    /// Gives a stretch back, joined with its free neighbours; the joined stretch.
    static std::pair<int, int> Give(Stretches& stretches, int start, int length);
    /// A place for a picture of that padded size on the page: shelf top and left.
    static std::optional<SDL_Point> Find(Page& page, int width, int height);
    /// The index of a new, empty page.
    std::optional<std::size_t> NewPage();
    /// Whether no page but this one could take a new shelf of the largest pictures.
    bool OthersAreFull(std::size_t index) const;
    void Free(const Slot& slot);

    SDL_Renderer* _renderer;
    std::vector<Page> _pages;
};

}  // namespace engine
