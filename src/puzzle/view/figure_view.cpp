/*
 * Turns a figure and a stroke into scene objects. ShowFigure rebuilds dots, guides and arrow
 * markers, while ShowStroke changes only the ropes that differ from the stroke. Guides and ropes
 * are children of the dot where their move starts, so the dots must exist first, and they go when
 * the dots go. Entry i of ropes_ shows move i of the stroke; the trailing and the shrinking rope
 * are kept outside that list.
 */
#include "puzzle/view/figure_view.h"

#include <fmt/format.h>

#include "puzzle/view/depths.h"
#include "puzzle/view/line_control.h"
#include "puzzle/view/parts.h"

namespace pinloop {
namespace {

constexpr float BACK_DRAW_WIDTH = 0.13f;
constexpr Color BACK_DRAW_COLOR{0.5f, 0.5f, 0.5f};

// Destruction waits for the end of the frame, and until then a touch or a look-up must not find the object.
void Remove(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

void Remove(Ref<RopeControl>& rope) {
    // The caller's reference is cleared as well, so it never points to an object that awaits
    // destruction. An empty reference is accepted.
    if (rope) Remove(rope->object());
    rope = nullptr;
}

bool IsStraight(const Move& move) { return move.from.x == move.to.x || move.from.y == move.to.y; }

}  // namespace

void FigureView::BuildGuide(SceneObject& object) {
    auto& line = object.AddComponent<LineRenderer>();
    // The points of a guide are given relative to its start dot.
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = BACK_DRAW_WIDTH;
    line.startColor = line.endColor = BACK_DRAW_COLOR;
    object.AddComponent<LineControl>();
}

void FigureView::BuildMarker(SceneObject& object) { object.AddComponent<Sprite>("board/arrow"); }

void FigureView::ShowFigure(const Figure& figure, const Grid& grid) {
    Clear();
    // Set before anything is placed, since dots and markers get their positions from this grid.
    grid_ = grid;
    for (const Cell& cell : figure.dots()) AddDot(cell);
    const Path& answer = figure.answer();
    for (size_t i = 0; i + 1 < answer.size(); ++i) {
        const Move move{answer[i], answer[i + 1]};
        const bool runsOverDot = IsStraight(move) && figure.CheckBesideHaveDot(move);
        // A guide that would run over another dot is left out, though its arrow is still shown. A
        // double segment comes by twice and gets two guides.
        if (!runsOverDot) SetAllowNext(move, figure.IsDualCondition(move));
        if (figure.IsOneWay(move)) SetAngleForbidden(move, i);
    }
}

void FigureView::Clear() {
    for (const auto& dot : dots_) Remove(dot->object());
    // Markers are children of the view, not of a dot, so they have to be removed on their own.
    for (const auto& marker : markers_) Remove(*marker);
    dots_.clear();
    markers_.clear();
    // The rest are children of the dots.
    guides_.clear();
    ropes_.clear();
    // Only the references are dropped here; the objects go with their dots.
    shrinkingRope_ = trailingRope_ = nullptr;
}

DotController& FigureView::AddDot(Cell cell) {
    auto& dot = Spawn<DotController>(DotController::kTemplate, object(), grid_.GetPos(cell));
    dot.Init(cell);
    dots_.emplace_back(dot);
    return dot;
}

DotController* FigureView::DotAt(Cell cell) const {
    // Null when no dot of the shown figure lies at the cell.
    const auto found = std::ranges::find(dots_, cell, [](const auto& dot) { return dot->GetVec(); });
    return found == dots_.end() ? nullptr : found->get();
}

SceneObject& FigureView::StartOf(const Move& move) const {
    // The move must start at a dot of the shown figure.
    return Ref<DotController>(DotAt(move.from))->object();
}

void FigureView::SetAllowNext(const Move& move, bool isDouble) {
    auto& line = Spawn<LineRenderer>(kGuideTemplate, StartOf(move), {0, 0, DotDepth::kGuide});
    line.object().SetName(MoveName(move));
    line.picture = Resources::LoadPicture(isDouble ? "board/guide_double" : "board/guide");
    // Moving from (2, 1) to (0, 1), the end has the smaller x, so the points are swapped and the
    // line starts at (0, 1), just as it does for the move back.
    line.points = {Vec3(0), Vec3(Reach(move), 0)};
    // The two guides of a double segment start at the same end, so that neither fills the other's gaps.
    if (std::tie(move.to.x, move.to.y) < std::tie(move.from.x, move.from.y))
        std::ranges::reverse(line.points);
    guides_.push_back({move, line});
}

void FigureView::HideGuides() {
    for (const Guide& guide : guides_) guide.line->object().SetActive(false);
}

void FigureView::SetAngleForbidden(const Move& move, size_t index) {
    // Half the reach from the start is the midpoint, in the view's own coordinates.
    const Vec3 middle = grid_.GetPos(move.from) + Vec3(Reach(move) * 0.5f, DotDepth::kMarker);
    auto& marker = Spawn<Transform>(kMarkerTemplate, object(), middle);
    // The picture points up.
    marker.SetLocalAngle(BoardAngle(Reach(move)) - 90);
    // The index keeps the names apart when a segment is crossed twice in the same direction.
    marker.object().SetName(MoveName(move) + std::to_string(index));
    markers_.emplace_back(marker.object());
}

void FigureView::ShowStroke(const Stroke& stroke) {
    // Counts the leading ropes that already match. With ropes A, B, C and moves A, B, D it stops
    // at 2, so C is removed and D is drawn.
    size_t kept = 0;
    while (kept < ropes_.size() && kept < stroke.moveCount() && ropes_[kept].move == stroke.move(kept))
        ++kept;
    // Ropes go from the back because the depth of each depends on its place in the list. DrawLine
    // then appends one rope per call, which ends the second loop.
    for (; ropes_.size() > kept; ropes_.pop_back()) Remove(ropes_.back().control);
    while (ropes_.size() < stroke.moveCount()) DrawLine(stroke.move(ropes_.size()), stroke.figure());
}

void FigureView::DrawLine(const Move& move, const Figure& figure) {
    // Asked before the new rope joins the list, or it would match itself. The first crossing of a
    // double segment is drawn thin, the second at full width.
    const bool firstCrossing =
        std::ranges::none_of(ropes_, [&](const Rope& rope) { return rope.move.Joins(move); });
    const bool thin = firstCrossing && figure.IsDualCondition(move);
    // With nine ropes already there, the tenth lies at -2 - 0.009 = -2.009.
    const float depth = DotDepth::kRope + DotDepth::kRopeStep * static_cast<float>(ropes_.size());
    auto& rope = Spawn<RopeControl>(RopeControl::kTemplate, StartOf(move), {0, 0, depth});
    rope.object().SetName(MoveName(move) + (thin ? "*" : ""));
    if (thin) rope.SetRopeDual();
    rope.Draw(Reach(move));
    ropes_.push_back({move, rope});
}

void FigureView::Disconnect() {
    if (ropes_.empty()) return;
    // The rope leaves the list but not yet the scene, so a later ShowStroke with the shortened
    // stroke does not remove it while it shrinks.
    shrinkingRope_ = ropes_.back().control;
    ropes_.pop_back();
    shrinkingRope_->TryDownSizing();
}

void FigureView::ShowTrailingRope(DotController& from, Vec3 worldPoint) {
    // The rope is a child of its start dot, so a new start needs a new rope; otherwise the same
    // one is redrawn.
    if (!trailingRope_ || trailingRope_->object().parent() != &from.object()) {
        HideTrailingRope();
        trailingRope_ =
            Spawn<RopeControl>(RopeControl::kTemplate, from.object(), {0, 0, DotDepth::kTrailingRope});
    }
    const Vec3 start = from.transform().position();
    trailingRope_->object().SetName(
        fmt::format("{:.2f},{:.2f}|{:.2f},{:.2f}", start.x, start.y, worldPoint.x, worldPoint.y));
    // The rope is drawn from its dot, so the world point is first converted to that dot's space.
    trailingRope_->Draw(Vec2(from.transform().InverseTransformPoint(worldPoint)));
}

void FigureView::HideTrailingRope() { Remove(trailingRope_); }

}  // namespace pinloop
