// Colours as four floats for game code and as four bytes for pixels and vertices.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace pinloop {

// Arithmetic works on all four channels and clamps nothing, so sums may exceed 1 until
// Color32::From limits them. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 and 0. Bits above the lower 24 are masked off.
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour, whereas WithAlpha replaces alpha alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

struct Colors {
    static constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};
    static constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
    static constexpr Color kCyan{0, 1, 1, 1}, kMagenta{1, 0, 1, 1}, kYellow{1, 1, 0, 1};
};

// Unlike Color, it starts out as transparent black.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(const Color& c) {
        const auto byte = [](float channel) {
            // Clamps first, because converting a float outside the byte's range is undefined.
            // Adding a half rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128. Negatives and
            // NaN fail the comparison and become 0.
            return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

    // From turns the result back into the same four bytes.
    Color ToColor() const {
        constexpr float kUnit = 1.0f / 255;
        return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                     static_cast<float>(a)} *
               kUnit;
    }
    bool operator==(const Color32&) const = default;
};

}  // namespace pinloop
