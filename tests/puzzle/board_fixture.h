// A board on a bare screen, with a host that writes down what it is asked.
#pragma once

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/runtime/state.h"
#include "puzzle/board/board_builder.h"
#include "puzzle/board_touches.h"
#include "puzzle/data/data_container.h"
#include "puzzle/install.h"
#include "puzzle/puzzle_host.h"
#include "support/game_test.h"

namespace pinloop {

// Most requests become one line of text in `calls`, so a test can compare them in order. Sounds
// and message types have lists of their own.
class RecordingHost final : public PuzzleHost {
public:
    void LoadWavFile(std::string_view name) override { sounds.emplace_back(name); }
    void StartStageEvent(int pack, const std::string& name, int level) override {
        Note("start {} {} {}", pack, name, level);
    }
    void EndStageEvent(bool clear, int stars) override { Note("end {} {}", clear, stars); }
    bool IsDailyRewardCondition() override { return dailyRewardDue; }
    void SetLevelIdx(int level) override { Note("label {}", level); }
    void EnterPlayScreen(int level) override { Note("enter {}", level); }
    // Stays false while closeClearPopup holds an action, so a test has to empty that member before
    // another popup can show.
    bool CanShowClearPopup() override { return !closeClearPopup; }
    void ShowClearPopup(bool newClear, int level, Action onDone) override {
        Note("{} {}", newClear ? "first clear" : "replay", level);
        // Kept instead of run, so the test decides when the popup closes.
        closeClearPopup = std::move(onDone);
    }
    void OnClearTimeAttackLevel() override { Note("run goes on"); }
    void AbandonTimeAttack() override { Note("run ends"); }
    void ChangeTo(const std::string& screen) override { Note("{}", screen); }
    void ShowPopup(const std::string& popup) override { Note("{}", popup); }
    // Answers at once with the next of `answers`, or closes.
    void ShowMessage(const PopupParam& param, MessageClosed onClose) override {
        messages.push_back(param.type);
        PopupParam result = param;
        // The message has just been added, so the first one sees size 1 and takes answers[0]. With
        // two answers, the third message goes back as it came.
        if (messages.size() <= answers.size()) result.clickInfo = answers[messages.size() - 1];
        // Runs before ShowMessage returns, so the caller must be ready for the answer at that
        // point.
        onClose(result);
    }
    void OpenReviewPage() override { Note("review page"); }
    void SetRecoverPoint(const std::string& reason) override { Note("recover {}", reason); }
    void ReportScore(int64_t score, const std::string& key) override { Note("score {} {}", score, key); }
    std::string BundleIdentifier() override { return "com.zentro.pinloop"; }
    // The space and the '&' survive in a web address only if the version is escaped.
    std::string BundleVersion() override { return "1.0 b&c"; }
    void SetAnalyticsPrefix(const std::string& prefix) override { Note("prefix {}", prefix); }

    std::vector<std::string> calls, sounds;
    std::vector<POPUP_TYPE> messages;
    std::vector<CLICK_INFO> answers;
    Action closeClearPopup;
    bool dailyRewardDue = false;

private:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

// Passes the pointer on, as the play screen does.
class TouchForwarder final : public Component {
public:
    explicit TouchForwarder(Board& board) : board_(board) {}

private:
    void Update() override {
        // One branch at most runs in a frame, and the press comes first, so the frame of a press
        // does not also count as a hold.
        if (Input::PointerDown()) {
            board_->OnDownButton(Input::PointerPosition());
        } else if (Input::PointerHeld()) {
            board_->OnHoldButton(Input::PointerPosition());
        } else if (Input::PointerUp()) {
            board_->OnUpButton(Input::PointerPosition());
        }
    }

    Ref<Board> board_;
};

// `oneWays` are indices of points whose next segment is one-way.
inline Level LevelOf(const Path& path, std::initializer_list<size_t> oneWays = {}) {
    Level level(Level::kColumns, Level::kRows, path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // The points are copied as they are, without a range check, which lets a test build a
        // level that does not fit.
        level.x[i] = path[i].x;
        level.y[i] = path[i].y;
    }
    // Index i marks the segment from point i to point i + 1. It is not checked, so it must be
    // below the path's length.
    for (const size_t i : oneWays) level.attr[i] = ONE_WAY;
    return level;
}

class BoardTest : public GameTest {
protected:
    BoardTest() {
        // `host` is already provided here, because members are initialised before the
        // constructor's body runs.
        InstallPuzzle();
        SceneObject& screen = SceneObject::Create("screen");
        auto& camera = screen.AddChild("camera", {0, 0, -50}).AddComponent<SpriteCamera>();
        camera.orthographicSize = 10.5f;
        camera.scope = screen;
        camera.background = Color::Hex(0x161a4d);
        board = BuildBoard(screen, camera, &screen.AddChild("btnUndo", {1.4f, -8.85f, -1}));
        board->pack1.resize(Board::kMaxPackLength);
        // Kept in a member so that a test can disable it and hide pointer events from the board.
        forwarder = screen.AddComponent<TouchForwarder>(*board);
    }

    // In place of the first level of the first pack.
    void Load(const Level& level) {
        *Root::FindLevel(0, 0) = Data::ToLevel2(level);
        board->LoadLevel(1);
    }

    Vec2 At(Cell cell) const { return ScreenPointOfCell(*board, cell); }
    void Draw(const Path& path) { DrawPath(*this, *board, path); }
    void Undo() {
        board->PlayUndo();
        // PlayUndo only starts the undo, so this steps until it has ended or the limit of 1 is
        // reached. A failure here ends this helper, not the calling test.
        ASSERT_TRUE(StepUntil([&] { return !board->onUndo(); }, 1));
    }

    // Of the scene's objects, not of the board's own list.
    std::vector<std::string> RopeNames() const {
        // Looking in the scene also finds a rope that the board has dropped from its list but not
        // destroyed.
        std::vector<std::string> names;
        for (const auto* rope : board->object().GetComponentsInChildren<RopeControl>())
            names.push_back(rope->name());
        return names;
    }

    RecordingHost& host = Provide<PuzzleHost, RecordingHost>();
    Ref<Board> board;
    Ref<TouchForwarder> forwarder;
};

}  // namespace pinloop

namespace glm {
// GoogleTest finds PrintTo through the namespace of the printed type, so it has to be in glm. A
// failed comparison then shows a cell as 4,12.
inline void PrintTo(const ivec2& cell, std::ostream* out) { *out << cell.x << ',' << cell.y; }
}  // namespace glm
