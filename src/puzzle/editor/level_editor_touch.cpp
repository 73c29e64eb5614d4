// What a touch does in the level editor.
#include <utility>

#include "engine/runtime/log.h"
#include "puzzle/editor/level_editor.h"
#include "puzzle/puzzle_host.h"

namespace pinloop {
namespace {

// Less than half a cell, so that the middle of the shortest segment stays clear of the centres of its dots.
constexpr float kMiddleTouchRadius = 0.45f;

// Gives nothing both for a miss and for an object without a DotController, so a caller must look
// at the hit itself to tell the board from a button.
std::optional<Cell> CellOf(const SceneObject* hit) {
    const DotController* dot = hit ? hit->GetComponent<DotController>() : nullptr;
    return dot ? std::optional(dot->GetVec()) : std::nullopt;
}

// The touch goes from screen to world to the board's own space, because Grid::GetPos gives the
// ends in that space and the radius is measured there. The order of the result is that of the
// figure's segments, and TrySelectSegmentAt needs it to be the same at each touch.
std::vector<Move> SegmentsWithMiddleAt(const Board& board, Vec2 screenPos) {
    const Vec2 finger(board.transform().InverseTransformPoint(board.cam().ScreenToWorldPoint(screenPos)));
    const Grid& grid = board.view().grid();
    std::vector<Move> found;
    for (const Figure::Segment& segment : board.figure().segments()) {
        const Vec2 middle((grid.GetPos(segment.ends.from) + grid.GetPos(segment.ends.to)) / 2.0f);
        if (glm::distance(finger, middle) <= kMiddleTouchRadius) found.push_back(segment.ends);
    }
    return found;
}

// Both coordinates must differ between the ends. A move from 0,0 to 2,2 counts for the cell 1,1,
// while one from 0,0 to 2,0 does not count for 1,0. The ends of a move never count.
bool LiesOnSlantedSegment(const LevelDraft& draft, Cell cell) {
    return std::ranges::any_of(draft.moves(), [&](const Move& move) {
        return move.PassesOver(cell) && move.from.x != move.to.x && move.from.y != move.to.y;
    });
}

}  // namespace

// The order of the tests decides what a touch means: the dot modes come before the selection, and
// the selection before drawing.
void LevelEditor::OnDownButton(Board& board, Vec2 screenPos) {
    // A gesture left over from an earlier touch would keep its dot lit and its rope shown.
    CancelTouch();
    const SceneObject* hit = board.Cast(screenPos);
    const std::optional<Cell> cell = CellOf(hit);
    // Anything else that lies in front of the board is a button or a curtain.
    if (!cell && hit != &board.object()) return;
    if (cell && TryEditDot(*cell)) return;
    // While dots are being dragged, a touch beside them ends here, so it neither selects nor
    // draws.
    if (dotEditor || TrySelectSegmentAt(screenPos)) return;

    // A touch beside the dots takes up the path where it ends.
    const DotController* last = board.GetLastVisit();
    if (cell && board.stroke().CanDrawFrom(*cell)) Grab(*cell);
    // Without a visited dot there is no end to take up, and the touch starts nothing.
    if (!cell && last) Grab(last->GetVec());
}

// Between dots the gesture keeps the last dot passed, so a finger lifted beside a dot still
// finishes there.
void LevelEditor::OnHoldButton(Board& board, Vec2 screenPos) {
    if (!gesture_) return;
    const std::optional<Cell> cell = CellOf(board.Cast(screenPos));
    if (!cell || *cell == gesture_->to) return;

    FigureView& view = board.view();
    // The dot left behind must lose its light before `to` moves on, since the gesture remembers no
    // other lit dot.
    view.DotAt(gesture_->to)->SetColor(kRestingColor);
    gesture_->to = *cell;
    LightUp(*cell);
    if (!dotEditor)
        view.ShowTrailingRope(*view.DotAt(gesture_->from), view.DotAt(*cell)->transform().position());
}

// One last hold step comes first, so that a dot reached only at the release still counts.
void LevelEditor::OnUpButton(Board& board, Vec2 screenPos) {
    OnHoldButton(board, screenPos);
    if (!gesture_) return;
    // Copied because CancelTouch empties the gesture. It runs before the draft changes, while the
    // lit dot is still on the board.
    const Move move = *gesture_;
    CancelTouch();
    if (move.from == move.to) return;
    if (!dotEditor) return DrawSegment(move);
    draft_.MoveDots(move.from, move.to);
    FinishDotEdit(move.to);
}

// The gesture is emptied at once, so a second call finds nothing to do.
void LevelEditor::CancelTouch() {
    const std::optional<Move> gesture = std::exchange(gesture_, std::nullopt);
    if (!gesture) return;
    FigureView& view = board_->view();
    view.HideTrailingRope();
    view.DotAt(gesture->to)->SetColor(kRestingColor);
}

// True when the touch is used up. The exchange ends a mode with its one use; if both are set,
// removing goes first and adding waits for the next touch.
bool LevelEditor::TryEditDot(Cell cell) {
    if (dotEditor) {
        Grab(cell);
    } else if (std::exchange(dotRemove, false)) {
        draft_.DeleteDot(cell);
        FinishDotEdit(cell);
    } else if (std::exchange(dotAdd, false)) {
        draft_.AddDot(cell);
        FinishDotEdit(cell);
    } else {
        return false;
    }
    return true;
}

bool LevelEditor::TrySelectSegmentAt(Vec2 screenPos) {
    const std::vector<Move> segments = SegmentsWithMiddleAt(*board_, screenPos);
    if (segments.empty()) return false;
    // Segments that cross at their middles take turns.
    auto next = std::ranges::find_if(segments,
                                     [&](const Move& each) { return selection_ && each.Joins(*selection_); });
    // With A and B under the finger, A selected leads to B, and B selected runs off the end and
    // returns to A. A selection elsewhere, or none, also starts at the front.
    if (next != segments.end()) ++next;
    selection_ = next == segments.end() ? segments.front() : *next;
    ShowSelection();
    return true;
}

// Equal ends mean that no other dot has been reached yet; a release in that state changes nothing.
void LevelEditor::Grab(Cell cell) {
    gesture_ = {cell, cell};
    LightUp(cell);
}

void LevelEditor::LightUp(Cell cell) {
    if (!dotEditor) PuzzleHost::Get().LoadWavFile("move");
    board_->view().DotAt(cell)->OnSelect(dotEditor ? Colors::kMagenta : DotController::waveColor);
}

void LevelEditor::DrawSegment(const Move& move) {
    if (LiesOnSlantedSegment(draft_, move.to)) Log::Error("line is through!");
    // The first segment has to record its start as well; later ones add only their far end.
    if (draft_.empty()) draft_.TryVisitSeqAdd(move.from);
    draft_.TryVisitSeqAdd(move.to);
    Redraw();
}

// The redraw comes first, so that listeners find the board showing the edited draft. The cell may
// have no dot afterwards, hence the check.
void LevelEditor::FinishDotEdit(Cell cell) {
    Redraw();
    onDotEdited.Raise();
    // Last, because a listener may load the level again, and a load replaces the dots.
    if (DotController* dot = board_->view().DotAt(cell)) dot->GenCircle(Colors::kMagenta);
}

}  // namespace pinloop
