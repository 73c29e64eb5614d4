// The puzzle board: it loads a level, turns touches into a stroke, and leads on from a clear.
// The rules are in `Stroke` and the drawing is in `FigureView`; the board brings the two together.
#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "puzzle/board/board_editor.h"
#include "puzzle/rules/stroke.h"
#include "puzzle/view/figure_view.h"

namespace pinloop {

class UndoFinger;

class Board final : public Component {
public:
    static constexpr int kCurrentLevel = -1;
    static constexpr int kMaxPackLength = 30;
    // Seconds for which an undo that empties the stroke keeps the board busy.
    static constexpr float UNDO_PREVENT_REPEAT = 0.3f;
    static constexpr float MIN_DIST = 1;

    // `BuildBoard` makes the parts. The undo finger may be null.
    Board(Camera& camera, FigureView& view, UndoFinger* undoFinger);

    static void Describe(TypeInfo& type);
    // The board that last loaded a level, or null.
    static Board* Instance();
    // Depth is ignored.
    static bool IsNear(Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)) < MIN_DIST; }

    // Levels: board_levels.cpp.

    // Counted from 1, in the selected pack; during a time attack the run decides. A level that is missing or
    // faulty is logged and leaves the board empty.
    void LoadLevel(int levelIdx);
    int levelIdx() const { return levelIdx_; }
    const Level& level() const { return level_; }
    const std::string& packName() const { return packName_; }
    void SetPackName(std::string name) { packName_ = std::move(name); }
    int GetPackLength() const { return std::min(kMaxPackLength, static_cast<int>(pack1.size())); }
    static bool IsTimeAttackMode();
    // The answer as dots, repeats included.
    const std::vector<Ref<DotController>>& hints() const { return hints_; }
    int GetMinMoves() const { return static_cast<int>(figure().dots().size()); }

    // Drawing by touch: board_touch.cpp. Positions are screen pixels.

    // These three do nothing to the stroke during an undo or after a clear.
    void OnDownButton(Vec2 screenPos);
    void OnHoldButton(Vec2 screenPos);
    void OnUpButton(Vec2 screenPos);
    // The pointer went down this frame, and on a dot.
    bool IsClickDot(Vec2 screenPos) const;
    // The front-most object with a collider there, or null.
    SceneObject* Cast(Vec2 screenPos) const;
    // A finger is down.
    bool onHover() const { return onHover_; }

    // Undo: board_undo.cpp.

    // With a finger down, it only lifts the finger.
    void PlayUndo();
    bool onUndo() const { return undoGuardSeconds_ > 0 || view_->IsShrinking(); }

    // The clear and what follows it: board_clear.cpp.

    // From the move that completes the figure until the next load.
    bool clearCondition() const { return clearCondition_; }
    // Runs by itself, a second after the clear.
    void ClearProcess();
    void HideAllows() { view_->HideGuides(); }

    const Figure& figure() const { return stroke_.figure(); }
    const Stroke& stroke() const { return stroke_; }
    int MoveCount() const { return static_cast<int>(stroke_.path().size()); }
    // Null while the stroke is empty.
    DotController* GetLastVisit() const;
    FigureView& view() const { return *view_; }
    Camera& cam() const { return *cam_; }

    // Holds from the next load on; null gives the board back to the game.
    void SetEditor(Ref<BoardEditor> editor, EditorRole role);
    // Shows the level, which is empty or without a fault, with no stroke and none of the signals of a load.
    void DrawLevel(Level level);
    // Asks no rule. The ropes follow.
    void SetStroke(Path path);

    // The names of the current pack's levels.
    std::vector<std::string> pack1;
    // At the end of every load, also of one that failed.
    Event<> onLoadLevel;

private:
    void Update() override;
    bool IsEditing() const { return editor_ && editorRole_ == EditorRole::Editing; }
    void Pulse();

    void BecomeInstance();
    void ResetPlay();
    std::optional<Level> ChooseLevel();

    bool AcceptsTouches() const { return !clearCondition_ && !onUndo(); }
    bool TryGrab(DotController& dot);
    void Join(DotController& dot);
    static void Acknowledge(DotController& dot);
    void TryVisitSeqAdd(Cell cell);
    void LiftFinger();

    void Celebrate();
    void AdvanceTimeAttack();
    void OnClearPopupClosed(bool newClear);
    void AnnouncePackClear();
    void StartNextPack();
    void LeaveForPackScreen();

    Ref<Camera> cam_;
    Ref<FigureView> view_;
    Ref<UndoFinger> undoFinger_;
    Ref<BoardEditor> editor_;
    EditorRole editorRole_ = EditorRole::Editing;

    std::string packName_;
    int levelIdx_ = 0;
    Level level_;
    Stroke stroke_;
    std::vector<Ref<DotController>> hints_;

    bool onHover_ = false;
    // The finger holds the end of the stroke, which is therefore not empty.
    bool drawing_ = false;
    bool clearCondition_ = false;
    RoutineHandle pendingClear_;
    float undoGuardSeconds_ = 0;
    float secondsSincePulse_ = 0;
};

}  // namespace pinloop
