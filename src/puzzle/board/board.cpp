/*
 * Holds the board's link to the current instance, its editor and stroke setters and the work of
 * each frame. `Update` runs down the undo guard, lifts a released finger outside editing and,
 * until the clear, lets the last visited dot pulse.
 */
#include "puzzle/board/board.h"

#include "engine/input/input.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "puzzle/view/undo_finger.h"

namespace pinloop {
namespace {

constexpr float kPulseSeconds = 1;

struct CurrentBoard {
    Ref<Board> board;
};

}  // namespace

Board::Board(Camera& camera, FigureView& view, UndoFinger* undoFinger)
    : cam_(camera), view_(view), undoFinger_(undoFinger) {}

void Board::Describe(TypeInfo& type) {
    type.Method("ClearProcess", &Board::ClearProcess)
        .Method("PlayUndo", &Board::PlayUndo)
        .Property("levelIdx", &Board::levelIdx)
        .Property("packName", &Board::packName)
        .Property("clearCondition", &Board::clearCondition)
        .Property("MoveCount", &Board::MoveCount)
        .Property("GetMinMoves", &Board::GetMinMoves);
}

Board* Board::Instance() { return State<CurrentBoard>().board.get(); }

void Board::BecomeInstance() { State<CurrentBoard>().board = this; }

DotController* Board::GetLastVisit() const {
    return stroke_.empty() ? nullptr : view_->DotAt(stroke_.path().back());
}

void Board::SetEditor(Ref<BoardEditor> editor, EditorRole role) {
    editor_ = std::move(editor);
    editorRole_ = role;
}

void Board::SetStroke(Path path) {
    stroke_.SetPath(std::move(path));
    // The new path is not held by a finger and may be empty, while `drawing_` promises a stroke
    // with an end to hold.
    drawing_ = false;
    view_->ShowStroke(stroke_);
}

void Board::Update() {
    // Stops at 0, which `onUndo` reads as no longer busy.
    undoGuardSeconds_ = std::max(0.0f, undoGuardSeconds_ - Time::DeltaTime());
    // The screen passes on no release while a popup is up, and the rope must not stay in the air.
    if (Input::PointerUp() && !IsEditing()) LiftFinger();
    if (!clearCondition_) Pulse();
}

// Shows a resting player where to go on.
void Board::Pulse() {
    secondsSincePulse_ += Time::DeltaTime();
    if (secondsSincePulse_ <= kPulseSeconds) return;
    // Subtracting instead of resetting carries the rest over: a pulse at 1.02 seconds leaves 0.02,
    // so late frames do not slow the rhythm.
    secondsSincePulse_ -= kPulseSeconds;
    // With a finger down the circle is left out, but the timer runs on.
    if (DotController* last = GetLastVisit(); last && !onHover_) last->GenCircle(DotController::standbyColor);
}

}  // namespace pinloop
