/*
 * Plays a level's own answer by the rules of the game and checks that its segments have consistent
 * colours.
 */
#include "fuzz/level_checks.h"

#include "fuzz/fuzz_target.h"
#include "puzzle/rules/level_check.h"
#include "puzzle/rules/stroke.h"

namespace pinloop {
namespace {

// The rules take quadratic time, which a very long path would only waste.
constexpr size_t kMaxPlayedPoints = 128;

bool AnswerClears(const Figure& figure) {
    Stroke stroke(figure);
    for (const Cell& next : figure.answer()) {
        // The first cell has no predecessor to connect with.
        if (!stroke.empty() && !stroke.CanConnect({stroke.path().back(), next})) return false;
        stroke.Append(next);
    }
    return stroke.IsAllLineConnected() && stroke.IsAtDeadEnd();
}

}  // namespace

void CheckPlayable(Level level) {
    if (level.Fault() || level.x.size() > kMaxPlayedPoints) return;
    // Judged on the level as it came, before duplicates are removed and coordinates normalised.
    const bool mayShip = !FindFault(level);
    level.RemoveDupplicated();
    level.Normalize();

    const Figure figure(level);
    for (const Figure::Segment& segment : figure.segments()) {
        Require(level.GetSectorColor(segment.ends) == level.GetSectorColor(segment.ends.Reversed()),
                "a segment has one colour in both directions");
    }
    // Levels that may not ship are played too, but need not be cleared.
    Require(AnswerClears(figure) || !mayShip, "a level that may ship is cleared by its own path");
}

}  // namespace pinloop
