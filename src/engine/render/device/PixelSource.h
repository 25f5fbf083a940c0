#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

/// Where a sprite's pixels come from: a file among the assets, or memory. It belongs to no graphics
/// device, so sprites may be made before an engine and outlive it.
class PixelSource {
public:
    /// The one source of that name.
    static std::shared_ptr<const PixelSource> Named(std::string_view name);

    explicit PixelSource(std::string name) : _name(std::move(name)) {}
    explicit PixelSource(Picture premultiplied);

    const std::string& Name() const { return _name; }
    Vec2 Size() const;
    /// The premultiplied pixels; empty if the file cannot be read, which is logged.
    Picture Load() const;
    /// The same, but nothing if the file cannot be read, and without a word: it may run on any
    /// thread, as it changes nothing.
    std::optional<Picture> Read() const;

private:
    std::string Path() const;
    void ReportUnreadable() const;

    std::string _name;
    Picture _pixels;
    mutable std::optional<Vec2> _size;
};

}  // namespace engine
