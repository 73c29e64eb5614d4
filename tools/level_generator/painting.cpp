/*
 * Replaces the layer numbers in a figure's inks with colours from the palette. Paint first splits
 * the figure into bands if one layer dominates it, then ranks the layers by mean distance from the
 * middle and deals out the colours in that order. Ink thus means a layer on entry and a palette
 * index on return.
 */
#include "painting.h"

#include <array>
#include <map>

namespace pinloop {
namespace {

constexpr int kDominantPercent = 72;

// The reach is a running sum; Paint divides it by the ropes to get the mean.
struct Layer {
    int reach = 0;
    int ropes = 0;
};

// In half cells, because the middle can lie between two rows.
Point FromMiddle(Point p, const Bounds& bounds) {
    // Between columns 0 and 5, column 1 gives 2 - 0 - 5 = -3, and column 4 gives 3. Dropping the
    // sign makes mirrored points equal.
    const Point offset = p * 2 - bounds.low - bounds.high;
    return {std::abs(offset.x), std::abs(offset.y)};
}

std::map<Ink, Layer> LayersOf(const Figure& figure) {
    const Bounds bounds = figure.Extent();
    std::map<Ink, Layer> layers;
    for (const Rope& rope : figure.Ropes()) {
        Layer& layer = layers[rope.ink];
        layer.reach += SquaredLength(FromMiddle(rope.segment.a, bounds) + FromMiddle(rope.segment.b, bounds));
        ++layer.ropes;
    }
    return layers;
}

bool HasDominantLayer(const Figure& figure) {
    return std::ranges::any_of(LayersOf(figure), [&](const auto& entry) {
        return entry.second.ropes * 100 > figure.Size() * kDominantPercent;
    });
}

using Reach = int (*)(Point);
int Diamond(Point p) { return p.x + p.y; }
int Stripe(Point p) { return p.y; }
int Square(Point p) { return std::max(p.x, p.y); }

// Layers of about equal size, by how far each rope's outer end is from the middle.
Figure InBands(const Figure& figure, size_t bands, Reach reach) {
    const Bounds bounds = figure.Extent();
    const auto outerReach = [&](const Rope& rope) {
        return std::max(reach(FromMiddle(rope.segment.a, bounds)), reach(FromMiddle(rope.segment.b, bounds)));
    };
    std::vector<Rope> ropes = figure.Ropes();
    for (Rope& rope : ropes) {
        // Ropes at the same reach share a band, placed at the middle of their ranks. With 12 ropes
        // and 3 bands, 4 nearer and 4 level ropes give (4 + 2) * 3 / 12 = band 1. Half of the
        // level ropes is less than all of them, so the result stays below the number of bands.
        const auto within = std::ranges::count_if(
            ropes, [&](const Rope& other) { return outerReach(other) < outerReach(rope); });
        const auto level = std::ranges::count(ropes, outerReach(rope), outerReach);
        rope.ink = static_cast<size_t>(within + level / 2) * bands / ropes.size();
    }
    return Figure(ropes);
}

}  // namespace

Figure Paint(const Figure& layered, const std::vector<Ink>& colours, Dice& dice) {
    const Point span = layered.Extent().Span();
    const Reach reach = dice.Pick(std::array{Diamond, span.x == span.y ? Square : Stripe});
    const Figure figure = HasDominantLayer(layered) ? InBands(layered, colours.size(), reach) : layered;
    // A multimap, so that layers with equal means all keep their entry.
    std::multimap<int, Ink> outwards;
    for (const auto& [ink, layer] : LayersOf(figure)) outwards.emplace(layer.reach / layer.ropes, ink);
    std::map<Ink, Ink> colourOf;
    // The number of layers coloured so far picks the next colour and wraps round, which needs at
    // least one colour.
    for (const auto& entry : outwards)
        colourOf.emplace(entry.second, colours[colourOf.size() % colours.size()]);
    std::vector<Rope> ropes = figure.Ropes();
    for (Rope& rope : ropes) rope.ink = colourOf[rope.ink];
    return Figure(ropes);
}

}  // namespace pinloop
