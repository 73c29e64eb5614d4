/*
 * Judges whether a figure can be traced comfortably and, if not, says why. The three counting
 * functions feed one ordered list of checks that stops at the first failure. IsLegible asks
 * whether there was one, while FindFault first tests connection and size and then passes the
 * reason on as text.
 */
#include "legibility.h"

namespace pinloop {
namespace {

constexpr int kClearance = 55;
constexpr int kTangentOf18Degrees = 325;
constexpr int kMinSpan = 4;

// Visits each unordered pair once, since j stays below i: four ropes give six pairs. The
// predicate's true or false is added as 1 or 0.
template <typename Predicate>
int CountPairs(const Figure& figure, Predicate holds) {
    const std::vector<Rope>& ropes = figure.Ropes();
    int count = 0;
    for (size_t i = 0; i < ropes.size(); ++i) {
        for (size_t j = 0; j < i; ++j) count += holds(ropes[i].segment, ropes[j].segment);
    }
    return count;
}

const char* FindIllegibility(const Figure& figure) {
    if (CountNearMisses(figure, kClearance) > 0) return "a rope brushes a pin";
    if (CountNarrowAngles(figure, kTangentOf18Degrees) > 0) return "two ropes leave a pin too close together";
    if (CountIntersections(figure) > figure.Size()) return "it is a tangle";
    return nullptr;
}

}  // namespace

int CountNearMisses(const Figure& figure, int distance) {
    int count = 0;
    for (const Rope& rope : figure.Ropes()) {
        for (Point pin : figure.Pins()) count += rope.segment.Passes(pin, distance);
    }
    return count;
}

int CountNarrowAngles(const Figure& figure, int tangent) {
    return CountPairs(figure, [tangent](const Segment& one, const Segment& other) {
        // If one.a is not shared, one.b is tried, and ropes without a common pin then fail the
        // next test. Both directions are measured outwards from the corner, as otherwise the angle
        // would be its supplement.
        const Point corner = other.EndsAt(one.a) ? one.a : one.b;
        return other.EndsAt(corner) &&
               AngleBelow(one.OtherEnd(corner) - corner, other.OtherEnd(corner) - corner, tangent);
    });
}

int CountIntersections(const Figure& figure) {
    return CountPairs(figure, [](const Segment& one, const Segment& other) { return one.Intersects(other); });
}

bool IsLegible(const Figure& figure) { return FindIllegibility(figure) == nullptr; }

std::optional<std::string> FindFault(const Figure& figure) {
    if (!figure.IsConnected()) return "it is not in one piece";
    const Point span = figure.Extent().Span();
    // The smaller side decides, so a span of 9 by 3 is refused.
    if (std::min(span.x, span.y) < kMinSpan) return "it is too small";
    if (const char* illegibility = FindIllegibility(figure)) return illegibility;
    return std::nullopt;
}

}  // namespace pinloop
