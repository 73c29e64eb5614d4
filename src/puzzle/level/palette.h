// The eleven colours that a finished segment can take.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace pinloop {

// Maps colour names to RGB values through one constant table, searched from top to bottom. Find
// lets a caller tell whether a name exists, as the level check does, while GetRGBColor replaces a
// miss with a colour and so cannot report it.
struct Palette {
    struct Entry {
        std::string_view name;
        Color color;
    };

    static constexpr std::string_view kDefaultName = "white";
    static constexpr std::array<Entry, 11> colors{{
        {"beize", {0.69f, 0.53f, 0.37f}},
        {"blue", {0, 0.29f, 0.74f}},
        {"brown", {0.51f, 0.37f, 0.22f}},
        {"green", {0.2f, 0.73f, 0.24f}},
        {"grey", {0.62f, 0.65f, 0.69f}},
        {"orange", {0.95f, 0.49f, 0.01f}},
        {"purple", {0.49f, 0.12f, 0.72f}},
        {"red", {0.86f, 0.14f, 0.14f}},
        {"sky", {0.3f, 0.76f, 0.94f}},
        {"white", {0.94f, 0.94f, 0.91f}},
        {"yellow", {0.95f, 0.76f, 0.04f}},
    }};

    // The match is exact, so "Red" is not found. The pointer refers to the static table and stays
    // valid while the program runs.
    static constexpr const Entry* Find(std::string_view name) {
        for (const Entry& entry : colors) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }

    // Pure white for a name outside the palette.
    static constexpr Color GetRGBColor(std::string_view name) {
        const Entry* entry = Find(name);
        return entry ? entry->color : Colors::kWhite;
    }
};

}  // namespace pinloop
