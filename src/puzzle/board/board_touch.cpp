// Turning touches into the stroke.
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "puzzle/board/board.h"
#include "puzzle/puzzle_host.h"
#include "puzzle/view/undo_finger.h"

namespace pinloop {
namespace {

constexpr float kCastLength = 100;

DotController* DotOf(const SceneObject* hit) { return hit ? hit->GetComponent<DotController>() : nullptr; }

}  // namespace

SceneObject* Board::Cast(Vec2 screenPos) const {
    const std::optional<RaycastHit> hit = Physics::Raycast(*cam_, screenPos, kCastLength);
    return hit ? &hit->collider->object() : nullptr;
}

bool Board::IsClickDot(Vec2 screenPos) const { return Input::PointerDown() && DotOf(Cast(screenPos)); }

void Board::OnDownButton(Vec2 screenPos) {
    // Set even when the touch is refused, because PlayUndo reads it to tell that a finger is down
    // and then ends the touch instead of undoing.
    onHover_ = true;
    if (!AcceptsTouches()) return;
    drawing_ = false;
    if (IsEditing()) return editor_->OnDownButton(*this, screenPos);

    // A touch beside the dots takes up the stroke where it ends, unless a button lies in front of the board.
    const SceneObject* hit = Cast(screenPos);
    // The backdrop collider sits on the board's own object, so this hit means a touch beside the
    // dots. Another object without a DotController gives null and grabs nothing.
    DotController* dot = hit == &object() ? GetLastVisit() : DotOf(hit);
    if (dot) TryGrab(*dot);
}

void Board::OnHoldButton(Vec2 screenPos) {
    if (!AcceptsTouches()) return;
    if (IsEditing()) return editor_->OnHoldButton(*this, screenPos);

    DotController* dot = DotOf(Cast(screenPos));
    // A finger that came down elsewhere can still begin here, as soon as it slides onto a dot that
    // TryGrab accepts.
    if (!drawing_ && !(dot && TryGrab(*dot))) return;
    if (dot && stroke_.CanConnect({stroke_.path().back(), dot->GetVec()})) return Join(*dot);

    view_->ShowTrailingRope(*GetLastVisit(), cam_->ScreenToWorldPoint(screenPos));
    if (dot) dot->GenCircle(DotController::kRefusalColor);
}

void Board::OnUpButton(Vec2 screenPos) {
    if (IsEditing()) editor_->OnUpButton(*this, screenPos);
    LiftFinger();
}

// An empty stroke begins at the dot; a stroke already under way is taken up without adding a cell.
bool Board::TryGrab(DotController& dot) {
    if (!stroke_.CanDrawFrom(dot.GetVec())) return false;
    drawing_ = true;
    for (const auto& each : view_->dots()) each->DismissFlag();
    if (stroke_.empty()) TryVisitSeqAdd(dot.GetVec());
    Acknowledge(dot);
    return true;
}

void Board::Join(DotController& dot) {
    view_->HideTrailingRope();
    Acknowledge(dot);
    TryVisitSeqAdd(dot.GetVec());
    // The cell has to be in the stroke before this test, or the closing line would not count.
    if (stroke_.IsAllLineConnected()) Celebrate();
}

void Board::Acknowledge(DotController& dot) {
    PuzzleHost::Get().LoadWavFile("move");
    dot.OnSelect();
}

// Appends without asking whether the move is allowed: TryGrab checks CanDrawFrom first, and
// OnHoldButton checks CanConnect before it calls Join.
void Board::TryVisitSeqAdd(Cell cell) {
    stroke_.Append(cell);
    view_->ShowStroke(stroke_);
    secondsSincePulse_ = 0;
    if (stroke_.IsAtDeadEnd()) {
        PuzzleHost::Get().LoadWavFile("invalid");
        if (undoFinger_) undoFinger_->Show();
    }
}

void Board::LiftFinger() {
    onHover_ = drawing_ = false;
    view_->HideTrailingRope();
    // A touch that never left its dot leaves no stroke.
    if (stroke_.moveCount() == 0) SetStroke({});
}

}  // namespace pinloop
