/*
 * Searches for the best ornament a seed can give. The family's row and the dice settle one style,
 * the family's maker is run on it many times, and each figure without a fault is scored. The
 * winner is painted at the end. One Dice object runs through all of this, so adding, dropping or
 * reordering a roll changes the ornaments that existing seeds give.
 */
#include "ornament.h"

#include <array>

#include "beauty.h"
#include "best.h"
#include "facets.h"
#include "growth.h"
#include "legibility.h"
#include "painting.h"

namespace pinloop {
namespace {

constexpr int kSizeErrorCost = 9;
constexpr int kTwoStartsWorth = 25;
constexpr int kSquareTop = kColumns - 1;

enum class Repetition { kMirror, kTwoMirrors, kFourMirrors, kHalfTurn, kQuarterTurns, kStoreys };
enum class Motifs { kAnyTiles, kOneTile, kWovenRings };

// One row of settings per family. The maker is a plain function pointer, so growing and cutting
// share the same search loop, and intersectionCost serves both the style and the final score.
struct Family {
    std::string_view name;
    Repetition repetition;
    Motifs motifs;
    int ringShare;
    int intersectionCost;
    std::optional<Figure> (*make)(const Style&, int size, Dice&);
    int attempts;
};

// The two families made by CutGem get 360 attempts, the others between 36 and 120. Recipes refer
// to these names, so renaming one breaks the plans that use it.
constexpr std::array<Family, 13> kFamilies{{
    {"bloom", Repetition::kTwoMirrors, Motifs::kAnyTiles, 3, 7, Grow, 72},
    {"crest", Repetition::kMirror, Motifs::kAnyTiles, 3, 10, Grow, 60},
    {"gem", Repetition::kTwoMirrors, Motifs::kAnyTiles, 10, 0, CutGem, 360},
    {"jewel", Repetition::kMirror, Motifs::kAnyTiles, 10, 0, CutGem, 360},
    {"knot", Repetition::kTwoMirrors, Motifs::kWovenRings, 10, 1, Grow, 60},
    {"lattice", Repetition::kTwoMirrors, Motifs::kAnyTiles, 0, 0, CutLattice, 70},
    {"mandala", Repetition::kFourMirrors, Motifs::kAnyTiles, 5, 3, Grow, 36},
    {"nest", Repetition::kTwoMirrors, Motifs::kAnyTiles, 10, 4, Grow, 60},
    {"pinwheel", Repetition::kQuarterTurns, Motifs::kAnyTiles, 0, 6, Grow, 60},
    {"quilt", Repetition::kTwoMirrors, Motifs::kOneTile, 1, 6, Grow, 120},
    {"scales", Repetition::kMirror, Motifs::kOneTile, 0, 10, Grow, 90},
    {"tower", Repetition::kStoreys, Motifs::kAnyTiles, 0, 6, Grow, 60},
    {"twist", Repetition::kHalfTurn, Motifs::kOneTile, 0, 12, Grow, 90},
}};

const Family& FamilyNamed(std::string_view name) {
    const auto family = std::ranges::find(kFamilies, name, &Family::name);
    if (family == kFamilies.end()) throw std::runtime_error("no family is called " + std::string(name));
    return *family;
}

// Storeys leave the switch for the code below it, so the extra roll for the height happens for
// them alone.
Symmetry SymmetryFor(Repetition repetition, int top, Dice& dice) {
    switch (repetition) {
        case Repetition::kMirror: return LeftRightMirror();
        case Repetition::kTwoMirrors: return TwoMirrors(top);
        case Repetition::kFourMirrors: return FourMirrors();
        case Repetition::kHalfTurn: return HalfTurn(top);
        case Repetition::kQuarterTurns: return QuarterTurns();
        case Repetition::kStoreys: break;
    }
    const int height = dice.Between(2, 4);
    // Gives Storeys(4, 2), Storeys(3, 3) or Storeys(3, 4).
    return Storeys(height == 2 ? 4 : 3, height);
}

Style StyleFor(const Family& family, Dice& dice) {
    const bool square =
        family.repetition == Repetition::kFourMirrors || family.repetition == Repetition::kQuarterTurns;
    // Quarter turns swap rows with columns, so a square family takes its top row from the number
    // of columns; the others roll for theirs.
    const int top = square ? kSquareTop : kRows - (dice.OneIn(4) ? 1 : 2);
    // Made ahead of the style because the tiles are derived from the same slopes.
    const Slopes slopes(dice, square);
    return {.symmetry = SymmetryFor(family.repetition, top, dice),
            .slopes = slopes,
            .top = top,
            .intersectionCost = family.intersectionCost,
            .ringShare = family.ringShare,
            .tiles = AllTiles(slopes),
            .woven = family.motifs == Motifs::kWovenRings,
            .barred = !dice.OneIn(square ? 2 : 6)};
}

// A fingerprint of the tile that stays the same when it is moved, mirrored or given a quarter
// turn: a right triangle with legs of one cell gives 1, 1, 2 wherever it lies.
std::vector<int> SideLengths(const Polyline& tile) {
    std::vector<int> lengths;
    for (size_t i = 1; i < tile.size(); ++i) lengths.push_back(SquaredLength(tile[i] - tile[i - 1]));
    std::ranges::sort(lengths);
    return lengths;
}

// Keeps one tile, in all its positions; the smallest of a few, since it has to fit many times.
Style WithOneTile(Style style, Dice& dice) {
    constexpr int kTilesCompared = 5;
    // Without tiles there is nothing to pick from.
    if (style.tiles.empty()) return style;
    Best<std::vector<int>> smallest;
    for (int i = 0; i < kTilesCompared; ++i) {
        const std::vector<int> sides = SideLengths(dice.Pick(style.tiles));
        // Best keeps the highest score, so the longest side is negated to make the smallest tile
        // win.
        smallest.Offer(sides, -sides.back());
    }
    // The chosen tile matches its own fingerprint, so at least one tile remains.
    std::erase_if(style.tiles,
                  [sides = smallest.Take()](const Polyline& tile) { return SideLengths(tile) != sides; });
    return style;
}

}  // namespace

Figure MakeOrnament(std::string_view familyName, int seed, int size, const std::vector<Ink>& colours) {
    const Family& family = FamilyNamed(familyName);
    Dice dice(seed);
    const Style style = StyleFor(family, dice);
    Best<Figure> best;
    for (int attempt = 0; attempt < family.attempts; ++attempt) {
        // A one-tile family picks its tile anew for each attempt, from a copy that leaves the full
        // set in the style.
        const std::optional<Figure> figure =
            family.make(family.motifs == Motifs::kOneTile ? WithOneTile(style, dice) : style, size, dice);
        if (!figure || FindFault(*figure)) continue;
        // Three ropes too many or too few cost 27, slightly more than the 25 that odd pins earn.
        best.Offer(*figure, Beauty(*figure, style.intersectionCost) -
                                kSizeErrorCost * std::abs(figure->Size() - size) +
                                (figure->OddPins().any() ? kTwoStartsWorth : 0));
    }
    const std::optional<Figure> ornament = best.Take();
    if (!ornament) throw std::runtime_error("this seed gives no ornament");
    return Paint(*ornament, colours, dice);
}

}  // namespace pinloop
