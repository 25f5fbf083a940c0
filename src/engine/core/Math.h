#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

/// A point or a size. The y axis points up, in the world, on the canvas and on the screen.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Exact at both ends, and not clamped: some eases overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform2D {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform2D From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it yields one that takes everything to the origin.
    Transform2D Inverse() const;
    bool IsFlat() const { return x.x * y.y == x.y * y.x; }

    /// `(a * b)` applies `b` first.
    Transform2D operator*(const Transform2D& b) const {
        return {ApplyToVector(b.x), ApplyToVector(b.y), Apply(b.origin)};
    }
};

}  // namespace engine
