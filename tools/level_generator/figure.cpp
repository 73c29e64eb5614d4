/*
 * Keeps a drawing whose ropes are cut at its pins. Draw and PinIntersections both go through Pin,
 * which divides the ropes that run over the new place, so ropes_, pins_ and pinned_ stay in step.
 * IsConnected and OddPins look only at rope ends and therefore rely on that cutting.
 */
#include "figure.h"

namespace pinloop {

PointSet EndsOf(Segment segment) { return PointSet().set(CellOf(segment.a)).set(CellOf(segment.b)); }

Figure::Figure(const std::vector<Rope>& ropes) {
    for (const Rope& rope : ropes) {
        if (rope.crossings == 0) continue;
        Pin(rope.segment.a);
        Pin(rope.segment.b);
        // Added whole, so a rope given here must not run over a pin placed before it.
        ropes_.push_back(rope);
    }
}

bool Figure::Draw(Segment segment, Ink ink) {
    // Pinning the ends first cuts the ropes already there, so an overlap shows up as an equal
    // rope. With (0, 0)-(4, 0) drawn, (2, 0)-(6, 0) finds (2, 0)-(4, 0) and adds only the rest.
    Pin(segment.a);
    Pin(segment.b);
    const Point step = UnitStep(segment.Step());
    bool allNew = true;
    for (Point from = segment.a, to = from + step; from != segment.b; to = to + step) {
        if (!HasPin(to)) continue;
        if (HasRope({from, to})) {
            allNew = false;
        } else {
            ropes_.push_back({{from, to}, ink});
        }
        from = to;
    }
    return allNew;
}

void Figure::Pin(Point p) {
    if (HasPin(p)) return;
    pinned_.set(CellOf(p));
    pins_.push_back(p);
    // The count is fixed beforehand, as the new halves end at p and need no visit. The rope is
    // copied because push_back may move them all.
    for (size_t i = 0, count = ropes_.size(); i < count; ++i) {
        const Rope whole = ropes_[i];
        if (!whole.segment.Contains(p)) continue;
        ropes_[i].segment = {whole.segment.a, p};
        ropes_.push_back({{p, whole.segment.b}, whole.ink, whole.crossings});
    }
}

void Figure::PinIntersections() {
    PointSet covered;
    std::vector<Point> shared;
    for (const Rope& rope : ropes_) {
        const Point step = UnitStep(rope.segment.Step());
        for (Point p = rope.segment.a + step; p != rope.segment.b; p = p + step) {
            if (covered[CellOf(p)]) shared.push_back(p);
            covered.set(CellOf(p));
        }
    }
    // Pinned only now, since Pin changes the ropes walked above.
    for (Point p : shared) Pin(p);
}

bool Figure::HasRope(Segment segment) const {
    return std::ranges::find(ropes_, segment, &Rope::segment) != ropes_.end();
}

bool Figure::IsConnected() const {
    if (ropes_.empty()) return false;
    PointSet reached = EndsOf(ropes_.front().segment);
    for (PointSet before; before != reached;) {
        before = reached;
        for (const Rope& rope : ropes_) {
            const PointSet ends = EndsOf(rope.segment);
            if ((reached & ends).any()) reached |= ends;
        }
    }
    // A pin without a rope makes this false.
    return reached == pinned_;
}

Bounds Figure::Extent() const {
    Bounds bounds{{kColumns, kRows}, {0, 0}};
    for (Point p : pins_) {
        bounds.low = {std::min(bounds.low.x, p.x), std::min(bounds.low.y, p.y)};
        bounds.high = {std::max(bounds.high.x, p.x), std::max(bounds.high.y, p.y)};
    }
    return bounds;
}

PointSet Figure::OddPins() const {
    PointSet odd;
    for (const Rope& rope : ropes_) {
        if (rope.crossings % 2 == 1) odd ^= EndsOf(rope.segment);
    }
    return odd;
}

}  // namespace pinloop
