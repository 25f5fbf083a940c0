#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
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
/// A page is cut into squares by halving and halving again, and a freed square joins its three
/// neighbours again once they are free too, so that the room of pictures let go is found again by
/// the next screen's.
class Atlas {
public:
    /// Large enough that the characters, faces and icons of a screen share one page, wherever the
    /// order of their reading puts them: a jar whose bodies and faces lay on two pages would take
    /// two calls a character again.
    static constexpr int kPageSide = 2048;
    /// A picture with a side above this gets a texture of its own: with its edge, it fills a square
    /// of 256.
    static constexpr int kLargestSide = 254;

    /// One picture's square; gives it back when it ends.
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
        SDL_Point _corner{};
        int _side = 0;
        SDL_FRect _area{};
    };

    explicit Atlas(SDL_Renderer* renderer) : _renderer(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Uploads the premultiplied picture into a square of a page, with its edge repeated a pixel
    /// around it so that filtering never reads a neighbour. No slot if the picture is too large or
    /// no page can be made.
    Slot Place(const Picture& picture);
    std::size_t PageCount() const;

private:
    /// The sides of the squares, from the whole page down to the smallest.
    static constexpr int kSizes = 8;
    struct Page {
        TextureHandle texture;
        /// The free squares' corners, by size: the page's side halved that many times.
        std::array<std::set<std::pair<int, int>>, kSizes> free;
    };

    static int SizeClass(int side);
    static int Side(int sizeClass) { return kPageSide >> sizeClass; }
    bool Take(Page& page, int sizeClass, SDL_Point& corner);
    /// The index of a new, empty page.
    std::optional<std::size_t> NewPage();
    void Free(std::size_t page, SDL_Point corner, int side);

    SDL_Renderer* _renderer;
    std::vector<Page> _pages;
};

}  // namespace engine
