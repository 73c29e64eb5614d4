// The game's rope colours, with a shade of each for contact sheets.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pinloop {

struct RopeColour {
    std::string_view name;
    std::string_view shade;
};

inline constexpr std::array<RopeColour, 11> kPalette{{{"beize", "#b0875e"},
                                                      {"blue", "#004abd"},
                                                      {"brown", "#825e38"},
                                                      {"green", "#33ba3d"},
                                                      {"grey", "#9ea6b0"},
                                                      {"orange", "#f27d03"},
                                                      {"purple", "#7d1fb8"},
                                                      {"red", "#db2424"},
                                                      {"sky", "#4dc2f0"},
                                                      {"white", "#f0f0e8"},
                                                      {"yellow", "#f2c20a"}}};

// An index into the palette; while an ornament is being made, the number of a layer that is painted later.
using Ink = size_t;

inline Ink InkNamed(std::string_view name) {
    for (Ink ink = 0; ink < kPalette.size(); ++ink) {
        if (kPalette[ink].name == name) return ink;
    }
    throw std::runtime_error("no colour is called " + std::string(name));
}

}  // namespace pinloop
