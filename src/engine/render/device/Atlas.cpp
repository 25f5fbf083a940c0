/*
 * Packs small pictures into a few large textures. A page is cut into horizontal shelves of set
 * heights, and a shelf into stretches of columns; free rows and free columns are both kept as maps
 * from start to length, which are split when room is taken and merged when it comes back. Placing
 * a picture uploads it and hands out a slot; releasing the slot returns its columns, then the rows
 * of an emptied shelf, and at times the page's texture. Slots point back to their atlas, so it
 * must stay where it is while they hold a place.
 */
#include "engine/render/device/Atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The picture with each edge pixel repeated once more outward.
std::vector<std::uint8_t> WithEdge(const Picture& picture) {
    const int width = picture.Width(), height = picture.Height(), padded = width + 2;
    std::vector<std::uint8_t> bytes(std::size_t(padded) * std::size_t(height + 2) * 4);
    const auto source = picture.Bytes();
    for (int y = -1; y <= height; ++y) {
        // Clamping makes the rows above and below copies of the nearest real row, so a picture two
        // pixels wide and one high, A B, becomes three rows of A A B B. The picture must not be
        // empty.
        const std::uint8_t* row = &source[std::size_t(std::clamp(y, 0, height - 1)) * std::size_t(width) * 4];
        std::uint8_t* out = &bytes[std::size_t(y + 1) * std::size_t(padded) * 4];
        std::memcpy(out, row, 4);
        std::memcpy(out + 4, row, std::size_t(width) * 4);
        std::memcpy(out + std::size_t(width + 1) * 4, row + std::size_t(width - 1) * 4, 4);
    }
    return bytes;
}

}  // namespace

Atlas::Slot& Atlas::Slot::operator=(Slot&& other) noexcept {
    // Assigning a slot to itself would otherwise free the place that it still holds.
    if (this != &other) {
        Release();
        _atlas = std::exchange(other._atlas, nullptr);
        _page = other._page;
        _shelf = other._shelf;
        _left = other._left;
        _width = other._width;
        _area = other._area;
    }
    return *this;
}

SDL_Texture* Atlas::Slot::Handle() const {
    return _atlas ? _atlas->_pages[_page].texture.get() : nullptr;
}

void Atlas::Slot::Release() {
    if (Atlas* atlas = _atlas) {
        atlas->Free(*this);
        _atlas = nullptr;
    }
}

// Rounding to few heights lets pictures of similar height share a shelf: 20 and 22 both go on one
// of 24.
int Atlas::ShelfHeight(int height) {
    // 8, 12, 16, 24, 32, 48 ... 256: a picture wastes at most a third of its shelf's height.
    for (int small = 8;; small *= 2) {
        if (height <= small) return small;
        if (height <= small * 3 / 2) return small * 3 / 2;
    }
}

std::optional<int> Atlas::Take(Stretches& stretches, int length) {
    const auto found =
        std::ranges::find_if(stretches, [length](const auto& stretch) { return stretch.second >= length; });
    if (found == stretches.end()) return std::nullopt;
    // A copy, since the entry is erased before its numbers are used.
    const auto [start, available] = *found;
    stretches.erase(found);
    if (available > length) stretches.emplace(start + length, available - length);
    return start;
}

// Merges what is given back with the free stretches that touch it and returns the whole. With 0 to
// 10 and 30 to 50 free, giving back 10 to 30 leaves one stretch, start 0 and length 50. Without
// merging, room would stay in pieces and an empty shelf could not be recognised.
std::pair<int, int> Atlas::Give(Stretches& stretches, int start, int length) {
    auto after = stretches.lower_bound(start);
    if (after != stretches.end() && after->first == start + length) {
        length += after->second;
        after = stretches.erase(after);
    }
    if (after != stretches.begin()) {
        const auto before = std::prev(after);
        if (before->first + before->second == start) {
            start = before->first;
            length += before->second;
            stretches.erase(before);
        }
    }
    stretches.emplace(start, length);
    return {start, length};
}

std::optional<SDL_Point> Atlas::Find(Page& page, int width, int height) {
    const int shelfHeight = ShelfHeight(height);
    for (auto& [top, shelf] : page.shelves) {
        // Taller shelves are passed over even if they have room; a new shelf of the right height
        // is opened instead.
        if (shelf.height != shelfHeight) continue;
        if (const auto left = Take(shelf.free, width)) return SDL_Point{*left, top};
    }
    const auto top = Take(page.freeRows, shelfHeight);
    if (!top) return std::nullopt;
    Shelf& shelf = page.shelves[*top];
    shelf.height = shelfHeight;
    shelf.free = {{width, page.side - width}};
    return SDL_Point{0, *top};
}

Atlas::Slot Atlas::Place(const Picture& picture) {
    const int width = picture.Width() + 2, height = picture.Height() + 2;
    if (picture.Empty() || std::max(width, height) - 2 > kLargestSide) return {};
    std::size_t index = 0;
    std::optional<SDL_Point> corner;
    for (; index < _pages.size(); ++index) {
        if (_pages[index].texture && (corner = Find(_pages[index], width, height))) break;
    }
    if (!corner) {
        const auto made = NewPage();
        if (!made) return {};
        index = *made;
        corner = Find(_pages[index], width, height);
    }
    Slot slot;
    slot._atlas = this;
    slot._page = index;
    slot._shelf = corner->y;
    slot._left = corner->x;
    slot._width = width;
    const float share = 1.f / float(_pages[index].side);
    // The area leaves out the repeated edge, which is there for linear filtering to blend with
    // instead of a neighbour's pixels. A 30 by 20 picture takes 32 by 22, and at corner (0, 24)
    // its own pixels start at (1, 25).
    slot._area = {float(corner->x + 1) * share, float(corner->y + 1) * share, float(picture.Width()) * share,
                  float(picture.Height()) * share};
    const SDL_Rect place{corner->x, corner->y, width, height};
    SDL_UpdateTexture(slot.Handle(), &place, WithEdge(picture).data(), place.w * 4);
    return slot;
}

std::size_t Atlas::PageCount() const {
    return std::size_t(
        std::ranges::count_if(_pages, [](const Page& page) { return page.texture != nullptr; }));
}

std::optional<std::size_t> Atlas::NewPage() {
    // A page left empty is made anew where it stood, so that slots keep their page's index.
    auto empty = std::ranges::find_if(_pages, [](const Page& page) { return !page.texture; });
    if (empty == _pages.end()) empty = _pages.insert(_pages.end(), Page{});
    empty->side = empty == _pages.begin() ? kPageSide : kLaterPageSide;
    empty->texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           empty->side, empty->side));
    // On failure the entry stays without a texture: searches skip it, and the next call tries it
    // again.
    if (!empty->texture) {
        Log::Error("Cannot make a page of small pictures: {}", SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureScaleMode(empty->texture.get(), SDL_ScaleModeLinear);
    empty->shelves.clear();
    empty->freeRows = {{0, empty->side}};
    return std::size_t(empty - _pages.begin());
}

// Full means that no run of free rows could hold the tallest shelf; gaps within shelves do not
// count. Entries without a texture are ignored.
bool Atlas::OthersAreFull(std::size_t index) const {
    const int largestShelf = ShelfHeight(kLargestSide + 2);
    for (std::size_t other = 0; other < _pages.size(); ++other) {
        if (other == index || !_pages[other].texture) continue;
        if (std::ranges::any_of(_pages[other].freeRows,
                                [&](const auto& rows) { return rows.second >= largestShelf; }))
            return false;
    }
    return true;
}

void Atlas::Free(const Slot& slot) {
    Page& page = _pages[slot._page];
    const auto shelf = page.shelves.find(slot._shelf);
    // Only when all of the shelf's slots are back do its free columns merge into one stretch as
    // wide as the page.
    if (Give(shelf->second.free, slot._left, slot._width).second < page.side) return;
    // The shelf is empty: its rows go back to the page.
    const int height = shelf->second.height;
    page.shelves.erase(shelf);
    Give(page.freeRows, slot._shelf, height);
    // The first page stays, so that a single picture made and let go each frame makes no page each
    // time; so does a later one while the others are full, for the next screen would make it again.
    if (page.shelves.empty() && slot._page > 0 && !OthersAreFull(slot._page)) page.texture.reset();
}

}  // namespace engine
