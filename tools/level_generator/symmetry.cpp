/*
 * Builds the sets of motions that copy a motif over the board, and finds which ropes of a finished
 * figure are copies of each other. Each set starts with the identity, and larger sets extend
 * smaller ones. Repeat applies a set to a line. OrbitsOf works backwards: it tests which flips the
 * figure really has, then sends each rope through Repeat.
 */
#include "symmetry.h"

namespace pinloop {
namespace {

constexpr int kRight = kColumns - 1;

// `far` is the sum of the lowest and the highest corner of the area that is mirrored.
Symmetry Flips(Point far) {
    // The half turn must stay last, as HalfTurn takes it with back(). For columns 2 to 7, far.x is
    // 9, so the mirror sends 2 to 7.
    return {{}, {{-1, 0}, {0, 1}, {far.x, 0}}, {{1, 0}, {0, -1}, {0, far.y}}, {{-1, 0}, {0, -1}, far}};
}

Symmetry SymmetryOf(const Figure& figure) {
    const Bounds bounds = figure.Extent();
    Symmetry symmetry = Flips(bounds.low + bounds.high);
    std::erase_if(symmetry, [&](const Motion& motion) {
        return !std::ranges::all_of(figure.Ropes(),
                                    [&](const Rope& rope) { return figure.HasRope(motion(rope.segment)); });
    });
    return symmetry;
}

}  // namespace

Symmetry LeftRightMirror() { return Storeys(1, 0); }

Symmetry TwoMirrors(int top) { return Flips({kRight, top}); }

Symmetry HalfTurn(int top) { return {{}, TwoMirrors(top).back()}; }

Symmetry QuarterTurns() {
    Symmetry symmetry = HalfTurn(kRight);
    // Sends (x, y) to (kRight - y, x); the next motion is its inverse, (y, kRight - x).
    symmetry.push_back({{0, 1}, {-1, 0}, {kRight, 0}});
    symmetry.push_back({{0, -1}, {1, 0}, {0, kRight}});
    return symmetry;
}

Symmetry FourMirrors() {
    Symmetry symmetry = TwoMirrors(kRight);
    // Swapping the axes applies each flip to (y, x), which yields the two diagonal mirrors and the
    // two quarter turns.
    for (const Motion& flip : TwoMirrors(kRight)) symmetry.push_back({flip.yAxis, flip.xAxis, flip.shift});
    return symmetry;
}

Symmetry Storeys(int count, int height) {
    Symmetry symmetry;
    for (int storey = 0; storey < count; ++storey) {
        symmetry.push_back({{1, 0}, {0, 1}, {0, storey * height}});
        symmetry.push_back({{-1, 0}, {0, 1}, {kRight, storey * height}});
    }
    return symmetry;
}

std::vector<Segment> Repeat(const Polyline& line, const Symmetry& symmetry) {
    std::vector<Segment> segments;
    for (const Motion& motion : symmetry) {
        for (size_t i = 1; i < line.size(); ++i) {
            const Segment copy = motion(Segment(line[i - 1], line[i]));
            // One end off the board rejects the whole line, including copies already made.
            if (!OnBoard(copy.a) || !OnBoard(copy.b)) return {};
            // A segment lying on a mirror axis meets its own copy here and is kept once.
            if (std::ranges::find(segments, copy) == segments.end()) segments.push_back(copy);
        }
    }
    return segments;
}

std::vector<Orbit> OrbitsOf(const Figure& figure) {
    const Symmetry symmetry = SymmetryOf(figure);
    const std::vector<Rope>& ropes = figure.Ropes();
    std::vector<Orbit> orbits;
    for (size_t i = 0; i < ropes.size(); ++i) {
        const std::vector<Segment> copies = Repeat({ropes[i].segment.a, ropes[i].segment.b}, symmetry);
        Orbit orbit;
        for (size_t j = 0; j < ropes.size(); ++j) {
            if (std::ranges::find(copies, ropes[j].segment) != copies.end()) orbit.push_back(j);
        }
        // Indices ascend, so an orbit is recorded only at its lowest member. If ropes 0 and 3
        // mirror each other, i = 3 finds {0, 3} again and drops it.
        if (orbit.front() == i) orbits.push_back(orbit);
    }
    return orbits;
}

}  // namespace pinloop
