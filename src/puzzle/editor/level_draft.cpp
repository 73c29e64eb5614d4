/*
 * Edits a level as a list of points, where each point carries the arrow of the segment to the next
 * one, beside a list of coloured segments. Edits change the points first and then bring the
 * colours into line, because a colour is accepted only for a segment that the path crosses. Edits
 * that can leave a repeated point, a lone dot or an orphaned colour end in `Tidy`. Double segments
 * are not stored but worked out anew when the level is written.
 */
#include "puzzle/editor/level_draft.h"

#include <utility>

namespace pinloop {
namespace {

// The path's dots that lie on the move, each once, in the order in which it meets them.
Path DotsOnTheWay(Path dots, const Move& move) {
    std::erase_if(dots, [&](Cell dot) { return !move.PassesOver(dot); });
    // Dots on one straight move have different distances from its start unless they are the same
    // cell, so sorting puts repeats side by side for `unique`. From (0,0) to (3,0), the dots
    // (2,0), (1,0), (2,0) become (1,0), (2,0).
    std::ranges::sort(dots, {}, [&](Cell dot) { return glm::distance(Vec2(move.from), Vec2(dot)); });
    dots.erase(std::unique(dots.begin(), dots.end()), dots.end());
    return dots;
}

bool Names(const ViaColors2& section, const Move& move) {
    return Vec2(section.fromx, section.fromy) == Vec2(move.from) &&
           Vec2(section.tox, section.toy) == Vec2(move.to);
}

}  // namespace

LevelDraft::LevelDraft(Level level) : gridSize_(level.sizex, level.sizey) {
    // The level was taken by value, so this changes only the draft's own copy.
    level.RemoveDupplicated();
    for (size_t i = 0; i < level.x.size(); ++i)
        points_.push_back({{level.x[i], level.y[i]}, level.attr[i] == ONE_WAY});
    const std::vector<Move> crossings = moves();
    for (const ViaColors2& section : level.viaColors2) {
        for (const Move& move : crossings) {
            // A section may name its segment against the path's direction. It is stored the way it
            // was named, and one that matches no crossing is dropped.
            if (Names(section, move)) TrySetColor(move, section.colorName);
            if (Names(section, move.Reversed())) TrySetColor(move.Reversed(), section.colorName);
        }
    }
    Tidy();
}

Path LevelDraft::path() const {
    Path cells;
    for (const Point& point : points_) cells.push_back(point.cell);
    return cells;
}

std::vector<Move> LevelDraft::moves() const {
    std::vector<Move> crossings;
    for (size_t i = 0; i + 1 < points_.size(); ++i) crossings.push_back(MoveAt(i));
    return crossings;
}

Level LevelDraft::ToLevel() const {
    Level level(gridSize_.x, gridSize_.y, points_.size());
    for (size_t i = 0; i + 2 < points_.size(); ++i) {
        // A path A, B, A runs back over its first segment, so the points that start both crossings
        // are marked. The bound `i + 2` also keeps short and empty paths out.
        if (points_[i].cell == points_[i + 2].cell) level.attr[i] = level.attr[i + 1] = DUAL;
    }
    for (size_t i = 0; i < points_.size(); ++i) {
        level.x[i] = points_[i].cell.x;
        level.y[i] = points_[i].cell.y;
        // An arrow changes how the level plays, where `DUAL` is only a note.
        if (points_[i].oneWay) level.attr[i] = ONE_WAY;
    }
    for (const Section& section : sections_) {
        const Vec2 from(section.segment.from), to(section.segment.to);
        level.viaColors2.push_back({from.x, from.y, to.x, to.y, section.colorName});
    }
    return level;
}

void LevelDraft::TryVisitSeqAdd(Cell cell) {
    if (!empty()) {
        const Move move{points_.back().cell, cell};
        if (move.from == move.to) return;
        // The new cell is pinned into the old segments before the path is read for dots on the
        // way. With path (1,0), (0,0), a move to (2,0) adds (1,0) and then (2,0). A first, single
        // point is left standing, as `Tidy` is not called here.
        AddDot(cell);
        for (const Cell& dot : DotsOnTheWay(path(), move)) points_.push_back({dot});
    }
    points_.push_back({cell});
}

void LevelDraft::Shorten(size_t length) {
    if (length < points_.size()) points_.resize(length);
    // Cutting to one point leaves an empty draft, because `Tidy` removes a lone dot.
    Tidy();
}

void LevelDraft::AddDot(Cell cell) {
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        if (MoveAt(i).PassesOver(cell))
            points_.insert(points_.begin() + static_cast<ptrdiff_t>(i) + 1, {cell, points_[i].oneWay});
    }
    // Loops over a copy, since the body changes `sections_`. The points are already split, so the
    // path crosses both halves: a red (0,0) to (4,0) pinned at (1,0) becomes a red (0,0) to (1,0)
    // and a red (1,0) to (4,0).
    for (const Section& section : std::vector(sections_)) {
        if (!section.segment.PassesOver(cell)) continue;
        TrySetColor({section.segment.from, cell}, section.colorName);
        TrySetColor({cell, section.segment.to}, section.colorName);
        std::erase(sections_, section);
    }
}

void LevelDraft::DeleteDot(Cell cell) {
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        // The point before the dot survives, and its arrow would otherwise pass to the joined
        // segment.
        if (MoveAt(i).to == cell) points_[i].oneWay = false;
    }
    std::erase_if(points_, [&](const Point& point) { return point.cell == cell; });
    Tidy();
}

void LevelDraft::MoveDots(Cell from, Cell to) {
    for (Point& point : points_) {
        if (point.cell == from) point.cell = to;
    }
    // The points have moved by now, so the changed segments are found on the path. Refilling
    // through `TrySetColor` also merges sections that now share a segment; the later colour wins.
    for (Section& section : std::exchange(sections_, {})) {
        if (section.segment.from == from) section.segment.from = to;
        if (section.segment.to == from) section.segment.to = to;
        TrySetColor(section.segment, std::move(section.colorName));
    }
    Tidy();
}

bool LevelDraft::TryOneWay(const Move& segment) {
    const std::optional<size_t> first = FirstCrossing(segment);
    if (first) points_[*first].oneWay = true;
    return first.has_value();
}

bool LevelDraft::TryRemoveOneWay(const Move& segment) {
    // The path may cross the segment several times, so the arrow is cleared at each crossing. The
    // result tells whether the segment exists, not whether it had an arrow.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        if (MoveAt(i).Joins(segment)) points_[i].oneWay = false;
    }
    return TwoAreNeighboor(segment.from, segment.to);
}

bool LevelDraft::TrySetColor(const Move& segment, std::string colorName) {
    if (!FirstCrossing(segment)) return false;
    // The segment must not refer to an element of `sections_`, which this erase may shift or
    // destroy.
    std::erase_if(sections_, [&](const Section& section) { return section.segment.Joins(segment); });
    sections_.push_back({segment, std::move(colorName)});
    return true;
}

std::optional<size_t> LevelDraft::FirstCrossing(const Move& segment) const {
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        if (MoveAt(i).Joins(segment)) return i;
    }
    return std::nullopt;
}

// Drops what no longer has a segment: a repeated point, a lone dot, an arrow at the end, a colour.
void LevelDraft::Tidy() {
    // Of two equal points the later one knows the segment that leaves them.
    const auto firstKept = std::unique(points_.rbegin(), points_.rend(),
                                       [](const Point& a, const Point& b) { return a.cell == b.cell; });
    // Run backwards, `unique` gathers the kept points at the end of the vector and leaves the
    // spare ones in front. `base` is the first kept point, so erasing up to it leaves the path in
    // order.
    points_.erase(points_.begin(), firstKept.base());
    if (points_.size() == 1) points_.clear();
    if (!empty()) points_.back().oneWay = false;
    // Comes last, because the steps above decide which segments remain.
    std::erase_if(sections_, [this](const Section& section) { return !FirstCrossing(section.segment); });
}

}  // namespace pinloop
