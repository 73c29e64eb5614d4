// The clear, and the way from it to the next level, pack or screen.
#include "puzzle/board/board.h"
#include "puzzle/flow/pack_prompts.h"
#include "puzzle/flow/progress.h"
#include "puzzle/flow/selection.h"
#include "puzzle/puzzle_host.h"
#include "puzzle/view/undo_finger.h"

namespace pinloop {
namespace {

// The pause between the finished stroke and ClearProcess, long enough for the effects started in
// Celebrate to be seen.
constexpr float kCelebrationSeconds = 1;
constexpr int kStarsForClear = 1;
constexpr int kDemoLevels = 3;
constexpr int kFirstPackToAskForRating = 2;
constexpr const char* kClearCountLeaderboard = "com.zentro.ap.pinloop.lb";

}  // namespace

// Starts the effects at once but puts off the rest of the clear. The timer stays in pendingClear_,
// which ResetPlay stops, so a level loaded in the meantime does not receive the clear of the one
// before.
void Board::Celebrate() {
    clearCondition_ = true;
    if (undoFinger_) undoFinger_->Hide();
    for (const auto& dot : view_->dots()) dot->GenCircle(DotController::waveColor);
    for (const FigureView::Rope& rope : view_->ropes())
        rope.control->FadeToColor(level_.GetSectorColor(rope.move));
    PuzzleHost::Get().LoadWavFile("clear");
    pendingClear_ = CallAfter(kCelebrationSeconds, [this] { ClearProcess(); });
}

void Board::ClearProcess() {
    if (IsTimeAttackMode() && !editor_) return AdvanceTimeAttack();

    PuzzleHost& host = PuzzleHost::Get();
    if (!host.CanShowClearPopup()) return;
    const int pack = Selection::Get().selectPackageIdx;
    // levelIdx_ counts from 1: with 4 stored for the pack, clearing level 5 is new and replaying
    // level 3 is not. In a play test this is false, which keeps the player's progress as it was.
    const bool newClear = !editor_ && Progress::MostRun(pack) < levelIdx_;
    // Before the popup, on which many a player puts the game away.
    if (newClear) Progress::SetMostRun(pack, levelIdx_);
    host.ShowClearPopup(newClear, levelIdx_,
                        Guarded(this, [this, newClear] { OnClearPopupClosed(newClear); }));
}

void Board::AdvanceTimeAttack() {
    Selection& run = Selection::Get();
    // timeAttackIdx counts from 0 and reached from 1: clearing index 0 moves the index to 1 and
    // makes reached 2, the level now to be played. With a maximum of 10, clearing index 9 gives
    // 11, which ends the run below.
    const int reached = ++run.timeAttackIdx + 1;
    if (reached > Progress::BestReachTimeAttack()) {
        run.timeAttackRecordNew = true;
        Progress::SetBestReachTimeAttack(reached);
    }
    PuzzleHost& host = PuzzleHost::Get();
    host.EndStageEvent(true, kStarsForClear);
    if (reached > Selection::timeAttackMaxLevel) return host.AbandonTimeAttack();
    LoadLevel(kCurrentLevel);
    host.OnClearTimeAttackLevel();
}

void Board::OnClearPopupClosed(bool newClear) {
    if (editor_) return editor_->OnPlayTestCleared();

    const Selection& selection = Selection::Get();
    PuzzleHost& host = PuzzleHost::Get();
    if (newClear) host.ReportScore(Progress::GetClearCount(), kClearCountLeaderboard);
    host.EndStageEvent(true, kStarsForClear);
    if (host.IsDailyRewardCondition()) host.ShowPopup(screen_name::kDailyRewardPopup);
    // Moves on before the tests below: in a pack of 20, clearing level 20 gives 21, which is past
    // the end. In the demo, clearing level 3 gives 4 and leads out.
    host.SetLevelIdx(++levelIdx_);

    const bool packIsOver = levelIdx_ > GetPackLength();
    const bool demoIsOver = selection.onDemo && levelIdx_ > kDemoLevels;
    if (packIsOver && newClear) {
        AnnouncePackClear();
    } else if (packIsOver || demoIsOver) {
        LeaveForPackScreen();
    } else {
        LoadLevel(kCurrentLevel);
    }
}

void Board::AnnouncePackClear() {
    const int packIdx = Selection::Get().selectPackageIdx;
    const auto prompt = packIdx < kFirstPackToAskForRating ? TryCP : TryRate;
    // The start of the next pack is handed to the prompt as an action, so it waits for the prompt
    // to run it.
    const Action startNextPack = Guarded(this, [this] { StartNextPack(); });
    PuzzleHost::Get().ShowMessage({.type = POPUP_TYPE::PACKAGE_CLEAR, .packIdx = packIdx},
                                  [prompt, startNextPack](const PopupParam&) { prompt(startNextPack); });
}

void Board::StartNextPack() {
    Selection& selection = Selection::Get();
    // With 5 packs, finishing index 4 gives 5, and there is no pack left to start.
    if (++selection.selectPackageIdx >= selection.PackCount()) return LeaveForPackScreen();
    levelIdx_ = 1;
    PuzzleHost::Get().EnterPlayScreen(levelIdx_);
}

void Board::LeaveForPackScreen() {
    PuzzleHost::Get().ChangeTo(screen_name::kPackage);
    levelIdx_ = 1;
}

}  // namespace pinloop
