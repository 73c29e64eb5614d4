// Grows an ornament from closed shapes, which keep every pin even, one layer of copies at a time.
#pragma once

#include <optional>

#include "style.h"

namespace pinloop {

// The segments of a closed line that has the style's mirrors; none when the dice give no such line.
std::vector<Segment> RandomRing(const Style& style, Dice& dice);
// The figure with one more layer, if that overlaps nothing and leaves it legible.
std::optional<Figure> WithLayer(Figure figure, const std::vector<Segment>& layer, Ink ink,
                                const Style& style);

std::optional<Figure> Grow(const Style& style, int size, Dice& dice);

}  // namespace pinloop
