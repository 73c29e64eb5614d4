/*
 * Lets a designer edit a `LevelDraft` on a board. The draft is the source: a successful edit turns
 * it into a level, has the board draw that, and then lays the editor's extras over it, such as
 * dots in empty cells, ropes side by side and the mark on the selected segment. Undo goes the
 * other way, with the board stepping back first and the draft being cut to match.
 */
#include "puzzle/editor/level_editor.h"

#include "engine/physics/collider.h"
#include "puzzle/puzzle_host.h"
#include "puzzle/view/depths.h"
#include "puzzle/view/parts.h"

namespace pinloop {
namespace {

constexpr Color kSelectionColor = Colors::kMagenta.WithAlpha(0.6f);
constexpr float kSelectionWidth = 0.8f;
constexpr float kDoubleRopeGap = 0.3f;

// In play the second rope of a double segment covers the thin first one, but a designer must see both.
void LayBeside(const FigureView::Rope& rope) {
    // Turning the rope's own direction makes the side depend on it: a rope that runs the opposite
    // way would shift to the opposite side. Both ends must differ, or there is no direction to
    // normalize.
    const Vec2 sideways = Rotated(glm::normalize(Vec2(rope.move.to - rope.move.from)), 90);
    Transform& transform = rope.control->transform();
    transform.SetLocalPosition(transform.localPosition() + Vec3(sideways * kDoubleRopeGap, 0));
}

}  // namespace

LevelEditor& LevelEditor::AddTo(Board& board) {
    auto& mark = board.object().AddChild("selection").AddComponent<SlicedSprite>("ui/rounded");
    mark.color = kSelectionColor;
    mark.SetEnabled(false);
    // The editor and its mark are attached to the board's object, so the returned reference is not
    // the caller's to delete.
    auto& editor = board.object().AddComponent<LevelEditor>(board, mark);
    board.SetEditor(editor, EditorRole::Editing);
    return editor;
}

// Does not redraw; that is left to the caller. The selection goes because it named a segment of
// the old draft.
void LevelEditor::SetDraft(LevelDraft draft) {
    draft_ = std::move(draft);
    selection_.reset();
}

void LevelEditor::ClearBoard() {
    SetDraft({});
    Redraw();
}

void LevelEditor::ResetColor() {
    draft_.ResetColor();
    Redraw();
}

void LevelEditor::PlayUndo() {
    board_->PlayUndo();
    // The stroke was set from the draft's path, so its length after the undo tells how many points
    // to keep.
    draft_.Shorten(board_->stroke().path().size());
    StartRoutine(CoRedrawAfterUndo());
}

// Drawing anew at once would cut short the rope that winds back.
Routine LevelEditor::CoRedrawAfterUndo() {
    const LevelDraft undone = draft_;
    while (board_->view().IsShrinking()) co_await NextFrame{};
    // A draft that changed during the wait is not drawn from here. After two quick undos that both
    // shorten the draft, only the second routine redraws.
    RedrawIf(draft_ == undone);
}

// Without a selection the draft is not touched, and the result is false.
bool LevelEditor::TryOneWay() { return RedrawIf(selection_ && draft_.TryOneWay(*selection_)); }

bool LevelEditor::TryRemoveOneWay() { return RedrawIf(selection_ && draft_.TryRemoveOneWay(*selection_)); }

bool LevelEditor::TrySelectLine() {
    return RedrawIf(selection_ && draft_.TrySetColor(*selection_, editorColor));
}

std::optional<Level> LevelEditor::ReadLevel(const Board&) {
    if (draft_.empty()) return std::nullopt;
    return draft_.ToLevel();
}

// Unlike `Redraw`, this neither draws the level again nor raises `onChanged`.
void LevelEditor::OnLevelDrawn(Board&) { ShowDraft(Recolor::Gradually); }

void LevelEditor::OnPlayTestCleared() { PuzzleHost::Get().ChangeTo(screen_name::kEditor); }

bool LevelEditor::RedrawIf(bool changed) {
    if (changed) Redraw();
    return changed;
}

void LevelEditor::Redraw() {
    // The level must be drawn first, since `ShowDraft` takes its colours, guides and ropes from
    // the board. Listeners are told last and find the finished picture.
    board_->DrawLevel(draft_.ToLevel());
    ShowDraft(Recolor::AtOnce);
    onChanged.Raise();
}

void LevelEditor::ShowDraft(Recolor recolor) {
    gesture_.reset();
    DrawEditor();
    board_->SetStroke(draft_.path());
    const Level& level = board_->level();
    for (const FigureView::Guide& guide : board_->view().guides()) {
        guide.line->startColor = guide.line->endColor =
            Palette::GetRGBColor(level.GetSectorColor(guide.move));
    }
    // The offset is added to the rope's present position, so this must run once for each freshly
    // laid rope.
    for (const FigureView::Rope& rope : board_->view().ropes()) {
        if (rope.control->dual()) LayBeside(rope);
        if (recolor == Recolor::Gradually) {
            rope.control->FadeToColor(level.GetSectorColor(rope.move));
        } else {
            rope.control->SetColor(level.GetSectorColor(rope.move));
        }
    }
    ShowSelection();
}

// Puts a dot without a nail in every cell that the figure leaves empty.
void LevelEditor::DrawEditor() {
    FigureView& view = board_->view();
    for (int column = 0; column < view.grid().size.x; ++column) {
        for (int row = 0; row < view.grid().size.y; ++row) {
            // A cell that already has a dot keeps it, with its nail and colour.
            if (view.DotAt({column, row})) continue;
            DotController& dot = view.AddDot({column, row});
            dot.nailRenderer->SetEnabled(false);
            // Row 0 gets dots as well, but without a working collider and in a colour of their
            // own.
            const bool touchable = row > 0;
            dot.object().GetComponent<SphereCollider>()->SetEnabled(touchable);
            dot.SetColor(touchable ? kRestingColor : kUntouchableColor);
        }
    }
}

void LevelEditor::ShowSelection() {
    // An edit may have removed the selected segment. Dropping the selection here, at the end of
    // each redraw, keeps the mark off segments that are gone.
    if (selection_ && !draft_.TwoAreNeighboor(selection_->from, selection_->to)) selection_.reset();
    selectionMark_->SetEnabled(selection_.has_value());
    if (!selection_) return;
    const Grid& grid = board_->view().grid();
    const Vec3 from = grid.GetPos(selection_->from), to = grid.GetPos(selection_->to);
    selectionMark_->transform().SetLocalPosition((from + to) / 2.0f + Vec3(0, 0, DotDepth::kWave));
    selectionMark_->transform().SetLocalAngle(BoardAngle(Vec2(to - from)));
    // The extra width reaches half of 0.8 past each dot: for dots 2 apart the mark is 2.8 long and
    // 0.8 wide.
    selectionMark_->SetSize({glm::distance(from, to) + kSelectionWidth, kSelectionWidth});
}

}  // namespace pinloop
