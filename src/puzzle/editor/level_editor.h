// Turns a board into the level editor's drawing table: it shows a draft on the full grid and edits it by
// touch.
#pragma once

#include "puzzle/board/board.h"
#include "puzzle/editor/level_draft.h"
#include "puzzle/level/palette.h"

namespace pinloop {

// The draft is the only state: after each change the board is drawn anew from it. A board in a play test
// gets the same draft, saved or not.
class LevelEditor final : public Component, public BoardEditor {
public:
    // Takes the board over.
    static LevelEditor& AddTo(Board& board);

    LevelEditor(Board& board, Sprite& selectionMark) : board_(board), selectionMark_(selectionMark) {}

    const LevelDraft& draft() const { return draft_; }
    // The board shows it from its next load on.
    void SetDraft(LevelDraft draft);

    void ClearBoard();
    void ResetColor();
    // An arrow goes with its segment, so `ClearBoard` leaves none to reset.
    void ResetOneWays() {}
    void PlayUndo();

    // The segment whose middle was touched last, for as long as the path crosses it.
    const std::optional<Move>& selection() const { return selection_; }
    // These three change the selected segment, and give false when there is none.
    bool TryOneWay();
    bool TryRemoveOneWay();
    // Gives it `editorColor`.
    bool TrySelectLine();

    // Forgets the touch under way, so that its release changes nothing.
    void CancelTouch();

    // What a touch does: drag a dot, or else remove one, or else add one, or else draw. The last two modes
    // end after one use.
    bool dotEditor = false, dotRemove = false, dotAdd = false;
    std::string editorColor{Palette::kDefaultName};

    // After every edit.
    Event<> onChanged;
    // After that, when a dot was added, removed or dragged.
    Event<> onDotEdited;

private:
    enum class Recolor { AtOnce, Gradually };

    static constexpr Color kRestingColor{0.9019608f, 0.9019608f, 0.9019608f};
    static constexpr Color kUntouchableColor = kRestingColor.WithAlpha(0.2f);

    // The draft and how it is shown: level_editor.cpp.
    std::optional<Level> ReadLevel(const Board& board) override;
    void OnLevelDrawn(Board& board) override;
    void OnPlayTestCleared() override;
    void Redraw();
    void ShowDraft(Recolor recolor);
    void DrawEditor();
    void ShowSelection();
    bool RedrawIf(bool changed);
    Routine CoRedrawAfterUndo();

    // Touches: level_editor_touch.cpp.
    void OnDownButton(Board& board, Vec2 screenPos) override;
    void OnHoldButton(Board& board, Vec2 screenPos) override;
    void OnUpButton(Board& board, Vec2 screenPos) override;
    bool TryEditDot(Cell cell);
    bool TrySelectSegmentAt(Vec2 screenPos);
    void Grab(Cell cell);
    void DrawSegment(const Move& move);
    void FinishDotEdit(Cell cell);
    void LightUp(Cell cell);

    Ref<Board> board_;
    Ref<Sprite> selectionMark_;
    LevelDraft draft_;
    std::optional<Move> selection_;
    // From the dot that the finger holds to the last one that it has passed.
    std::optional<Move> gesture_;
};

}  // namespace pinloop
