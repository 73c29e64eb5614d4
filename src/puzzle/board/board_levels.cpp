// Choosing a level and putting it on the board.
#include <fmt/format.h>

#include "foundation/diagnostics/debugger.h"
#include "puzzle/board/board.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/selection.h"
#include "puzzle/puzzle_host.h"
#include "puzzle/view/undo_finger.h"

namespace pinloop {
namespace {

std::optional<Level> Missing(std::string_view what) {
    Debugger::LogError(fmt::format("Board.LoadLevel - the level data has no {}", what));
    return std::nullopt;
}

std::optional<Level> ShippedLevel(LevelAddress address) {
    if (const Data::Level2* level = Root::FindLevel(address.pack, address.level)) return Data::Conv(*level);
    return Missing(fmt::format("level index {} in pack index {}", address.level, address.pack));
}

std::optional<Level> TimeAttackLevel(const Selection& selection) {
    // A finished run keeps showing its last level.
    const int position = std::min(selection.timeAttackIdx, Selection::timeAttackMaxLevel - 1);
    // The minimum above caps only the top, so this catches a negative index and a list shorter
    // than the maximum. With a maximum of 10, a finished run's index 10 has become 9.
    if (position < 0 || position >= std::ssize(selection.timeAttackLevels)) {
        return Missing(fmt::format("time-attack level {}", position));
    }
    return ShippedLevel(selection.timeAttackLevels[position]);
}

bool IsSound(const Level& level) {
    const std::optional<std::string> fault = level.Fault();
    if (!fault) return true;
    Debugger::LogError((level.x.empty() ? "on empty level called : " : "Board.LoadLevel - ") + *fault);
    return false;
}

}  // namespace

bool Board::IsTimeAttackMode() { return Selection::Get().IsTimeAttackMode(); }

// A missing or faulty level does not stop the load: an empty grid takes its place, so the figure
// and stroke of the last level are gone, and no stage start is reported. ResetPlay comes first, to
// stop a clear that is still waiting before the new level is chosen.
void Board::LoadLevel(int levelIdx) {
    if (levelIdx != kCurrentLevel) levelIdx_ = levelIdx;
    BecomeInstance();
    ResetPlay();

    std::optional<Level> level = ChooseLevel();
    const bool playable = level && IsSound(*level);
    DrawLevel(playable ? std::move(*level) : Level(Level::kColumns, Level::kRows, 0));

    PuzzleHost& host = PuzzleHost::Get();
    host.LoadWavFile("start");
    host.InvalidateCoin();
    if (IsEditing()) editor_->OnLevelDrawn(*this);
    if (playable && !editor_) {
        Selection& selection = Selection::Get();
        host.StartStageEvent(selection.selectPackageIdx, selection.GetCurrentPackName(), levelIdx_);
    }
    onLoadLevel.Raise();
}

void Board::ResetPlay() {
    onHover_ = drawing_ = clearCondition_ = false;
    undoGuardSeconds_ = 0;
    pendingClear_.Stop();
    if (undoFinger_) undoFinger_->Hide();
    // The play screen shrinks the board after a clear.
    transform().SetLocalScale(Vec3(1));
}

// The editor comes before a time-attack run, and that before the selected pack. The result is
// still unchecked; LoadLevel passes it through IsSound.
std::optional<Level> Board::ChooseLevel() {
    if (editor_) return editor_->ReadLevel(*this);
    const Selection& selection = Selection::Get();
    if (selection.IsTimeAttackMode()) return TimeAttackLevel(selection);

    const int pack = selection.selectPackageIdx;
    if (levelIdx_ < 1 || levelIdx_ > kMaxPackLength) return Missing(fmt::format("level {}", levelIdx_));
    if (pack < 0 || !Root::FindPack(pack)) {
        // This also puts levelIdx_ back to 1. The load then goes on with an empty board.
        LeaveForPackScreen();
        return Missing(fmt::format("pack index {}", pack));
    }
    // levelIdx_ counts from 1 and the address from 0, so level 1 is looked up at index 0.
    return ShippedLevel({pack, levelIdx_ - 1});
}

void Board::DrawLevel(Level level) {
    level_ = std::move(level);
    level_.RemoveDupplicated();
    // Drops the values that came with the level. While editing they stay 0, since Normalize is
    // skipped.
    level_.normal = 0;
    level_.normalx = 0;
    if (!IsEditing()) level_.Normalize();

    // The figure is made after Normalize, so that stroke, view and hints agree on the cells. The
    // hints ask the view for its dots and therefore come after ShowFigure.
    stroke_ = Stroke(Figure(level_));
    view_->ShowFigure(figure(), {{level_.sizex, level_.sizey}, level_.normalx});
    hints_.clear();
    for (const Cell& cell : figure().answer()) hints_.emplace_back(view_->DotAt(cell));
}

}  // namespace pinloop
