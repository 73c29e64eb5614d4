// Taking the last move back.
#include "engine/input/input.h"
#include "puzzle/board/board.h"

namespace pinloop {

void Board::PlayUndo() {
    if (onHover_) return OnUpButton(Input::PointerPosition());
    if (stroke_.empty() || !AcceptsTouches()) return;

    view_->HideTrailingRope();
    stroke_.Undo();
    // A finger that comes down during the undo draws on from the new end.
    drawing_ = !stroke_.empty();
    if (stroke_.empty()) {
        undoGuardSeconds_ = UNDO_PREVENT_REPEAT;
    } else {
        view_->Disconnect();
    }
    view_->ShowStroke(stroke_);
}

}  // namespace pinloop
