// The game's sound effects, each a few notes.
#pragma once

#include <span>
#include <string_view>

#include "track.h"

namespace pinloop {

struct Effect {
    std::string_view name;
    void (*score)(Track&);
    double seconds;
    double peak;
    double reverb;
};

std::span<const Effect> Effects();
Track RenderEffect(const Effect& effect);

}  // namespace pinloop
