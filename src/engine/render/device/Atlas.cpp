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
    if (this != &other) {
        Release();
        _atlas = std::exchange(other._atlas, nullptr);
        _page = other._page;
        _corner = other._corner;
        _side = other._side;
        _area = other._area;
    }
    return *this;
}

SDL_Texture* Atlas::Slot::Handle() const {
    return _atlas ? _atlas->_pages[_page].texture.get() : nullptr;
}

void Atlas::Slot::Release() {
    if (Atlas* atlas = std::exchange(_atlas, nullptr)) atlas->Free(_page, _corner, _side);
}

int Atlas::SizeClass(int side) {
    int sizeClass = 0;
    while (sizeClass + 1 < kSizes && Side(sizeClass + 1) >= side) ++sizeClass;
    return sizeClass;
}

Atlas::Slot Atlas::Place(const Picture& picture) {
    const int side = std::max(picture.Width(), picture.Height()) + 2;
    if (picture.Empty() || side - 2 > kLargestSide) return {};
    const int sizeClass = SizeClass(side);
    Slot slot;
    std::size_t index = 0;
    while (index < _pages.size() && !(_pages[index].texture && Take(_pages[index], sizeClass, slot._corner)))
        ++index;
    if (index == _pages.size()) {
        const auto made = NewPage();
        if (!made) return {};
        index = *made;
        Take(_pages[index], sizeClass, slot._corner);
    }
    slot._page = index;
    slot._atlas = this;
    slot._side = Side(sizeClass);
    constexpr float kShare = 1.f / kPageSide;
    slot._area = {float(slot._corner.x + 1) * kShare, float(slot._corner.y + 1) * kShare,
                  float(picture.Width()) * kShare, float(picture.Height()) * kShare};
    const SDL_Rect place{slot._corner.x, slot._corner.y, picture.Width() + 2, picture.Height() + 2};
    SDL_UpdateTexture(slot.Handle(), &place, WithEdge(picture).data(), place.w * 4);
    return slot;
}

std::size_t Atlas::PageCount() const {
    return std::size_t(
        std::ranges::count_if(_pages, [](const Page& page) { return page.texture != nullptr; }));
}

bool Atlas::Take(Page& page, int sizeClass, SDL_Point& corner) {
    // The smallest free square that holds it, halved down to its size.
    int from = sizeClass;
    while (from >= 0 && page.free[from].empty()) --from;
    if (from < 0) return false;
    auto [x, y] = *page.free[from].begin();
    page.free[from].erase(page.free[from].begin());
    for (int size = from + 1; size <= sizeClass; ++size) {
        const int half = Side(size);
        page.free[size].insert({x + half, y});
        page.free[size].insert({x, y + half});
        page.free[size].insert({x + half, y + half});
    }
    corner = {x, y};
    return true;
}

std::optional<std::size_t> Atlas::NewPage() {
    // A page left empty is made anew where it stood, so that slots keep their page's index.
    auto empty = std::ranges::find_if(_pages, [](const Page& page) { return !page.texture; });
    if (empty == _pages.end()) empty = _pages.insert(_pages.end(), Page{});
    empty->texture.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
    if (!empty->texture) {
        Log::Error("Cannot make a page of small pictures: {}", SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureScaleMode(empty->texture.get(), SDL_ScaleModeLinear);
    for (auto& squares : empty->free) squares.clear();
    empty->free[0].insert({0, 0});
    return std::size_t(empty - _pages.begin());
}

void Atlas::Free(std::size_t index, SDL_Point corner, int side) {
    Page& page = _pages[index];
    int sizeClass = SizeClass(side);
    std::pair<int, int> square{corner.x, corner.y};
    // Joins the square with its three neighbours while they are all free.
    while (sizeClass > 0) {
        const int parentSide = Side(sizeClass - 1);
        const int x = square.first / parentSide * parentSide, y = square.second / parentSide * parentSide;
        auto& siblings = page.free[sizeClass];
        const std::array<std::pair<int, int>, 4> quarters{
            {{x, y}, {x + side, y}, {x, y + side}, {x + side, y + side}}};
        const bool allFree = std::ranges::all_of(
            quarters, [&](const auto& quarter) { return quarter == square || siblings.contains(quarter); });
        if (!allFree) break;
        for (const auto& quarter : quarters) siblings.erase(quarter);
        square = {x, y};
        side = parentSide;
        --sizeClass;
    }
    page.free[sizeClass].insert(square);
    // The first page stays, so that a single picture made and let go each frame makes no page each time.
    if (sizeClass == 0 && index > 0) page.texture.reset();
}

}  // namespace engine
