/*
 * Tests a level in stages and returns the first fault as text, or nothing when all stages pass.
 * The raw values come first, because a Figure may only be built from a level without faults. The
 * last stage replays the answer on a Stroke, so the level's own path has to obey the rules for
 * drawing.
 */
#include "puzzle/rules/level_check.h"

#include <fmt/format.h>

#include "puzzle/level/palette.h"
#include "puzzle/rules/stroke.h"

namespace pinloop {
namespace {

using Fault = std::optional<std::string>;

std::string SegmentText(const Move& move) {
    return fmt::format("the segment from {} to {}", CellName(move.from), CellName(move.to));
}

Fault FindUnknownValue(const Level& level) {
    for (const int attribute : level.attr) {
        if (attribute < NORMAL || attribute > DUAL) return fmt::format("{} is not an attribute", attribute);
    }
    for (const ViaColors2& section : level.viaColors2) {
        if (!Palette::Find(section.colorName))
            return fmt::format("\"{}\" is not a colour", section.colorName);
    }
    return std::nullopt;
}

Fault FindCoveredDot(const Figure& figure) {
    for (const Figure::Segment& segment : figure.segments()) {
        for (const Cell& dot : figure.dots()) {
            if (segment.ends.PassesOver(dot))
                return SegmentText(segment.ends) + " passes over " + CellName(dot);
        }
    }
    return std::nullopt;
}

Fault FindIllegalMove(const Figure& figure) {
    Stroke stroke(figure);
    for (const Cell& next : figure.answer()) {
        // The first dot makes no move, so it is appended unchecked.
        if (!stroke.empty()) {
            const Move move{stroke.path().back(), next};
            // CanConnect refuses this as well, so it is tested first to get its own message. After
            // that only the crossing count can fail, since the move starts at the stroke's last
            // dot.
            if (figure.IsOneWay(move.Reversed())) return SegmentText(move) + " is crossed against its arrow";
            if (!stroke.CanConnect(move)) return SegmentText(move) + " is crossed more than twice";
        }
        stroke.Append(next);
    }
    return std::nullopt;
}

}  // namespace

Fault FindFault(Level level) {
    if (Fault fault = level.Fault()) return fault;
    if (Fault fault = FindUnknownValue(level)) return fault;
    // Must precede the figure, which expects no repeated point. The level is a copy, so the
    // caller's stays unchanged.
    level.RemoveDupplicated();
    const Figure figure(level);
    if (figure.segments().empty()) return "the path has no segment";
    if (Fault fault = FindCoveredDot(figure)) return fault;
    return FindIllegalMove(figure);
}

}  // namespace pinloop
