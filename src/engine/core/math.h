// Vectors, rectangles and the few scalar helpers that game code keeps asking for.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace pinloop {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Stops at both ends: `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    const float part = Clamp01(t);
    return from * (1 - part) + to * part;
}

// Runs from 0 up to `length` and back, for ever.
inline float PingPong(float t, float length) {
    const float phase = t - std::floor(t / (2 * length)) * 2 * length;
    return length - std::abs(phase - length);
}

// Turns counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// The point of a rectangle that sits at its object's position, as fractions from the bottom left.
struct Pivot {
    static constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
    static constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
    static constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
};

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect FromSize(Vec2 size, Vec2 pivot = Pivot::kCenter) {
        return {-size * pivot, size - size * pivot};
    }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }

    // The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fractions) const { return min + size() * fractions; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Intersection(const Rect& other) const {
        const Vec2 corner = glm::max(min, other.min);
        return {corner, glm::max(corner, glm::min(max, other.max))};
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    void Encapsulate(Vec2 p) { *this = {glm::min(min, p), glm::max(max, p)}; }

    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return size() * 0.5f; }
    void Encapsulate(Vec3 p) { *this = {glm::min(min, p), glm::max(max, p)}; }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Bounds&) const = default;
};

}  // namespace pinloop
