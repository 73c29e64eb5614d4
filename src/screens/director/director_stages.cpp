// Tells analytics of every attempt at a level.
#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/runtime/state.h"
#include "platform/events/velta_helper.h"
#include "puzzle/board/board.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/selection.h"
#include "screens/director/director.h"
#include "screens/director/level_quality.h"
#include "screens/play/play_scene_handler.h"

namespace pinloop {
namespace {

// One record shared by the start and the end of an attempt. It outlives the attempt, which is how
// moves add up over retries.
struct Stage {
    bool open = false;
    // No level has this number, so the first start always counts as a new level.
    int level = -1;
    // Over all attempts at that level.
    int moveCount = 0;
};

std::string StageName(int packIdx, const std::string& packName, int levelIdx) {
    const Selection& selection = Selection::Get();
    // Reports are keyed by this spelling.
    if (selection.IsTimeAttackMode())
        return fmt::format("001_TIMEATTACK/000_FirstPack/{}@unknwon", selection.timeAttackIdx + 1);

    // Levels count from 1 in reports but from 0 in this lookup. A level that isn't found is
    // reported with an unknown author.
    const Data::Level2* level = Root::FindLevel(packIdx, levelIdx - 1);
    const std::string author = level ? level->author.value_or("") : "";
    // Pack 2 named "My_First Pack", level 5, without an author, gives
    // "000_NORMAL/002_MyFirstPack/5@unknown". Underscores are removed from the name because one
    // separates it from the number.
    return fmt::format("000_NORMAL/{:03}_{}/{}@{}", packIdx,
                       ReplaceAll(ReplaceAll(packName, " ", ""), "_", ""), levelIdx,
                       author.empty() ? "unknown" : author);
}

}  // namespace

void Director::StartStageEvent(int packIdx, const std::string& packName, int levelIdx) {
    auto& stage = State<Stage>();
    if (std::exchange(stage.level, levelIdx) != levelIdx) stage.moveCount = 0;
    if (stage.open) EndStageEvent();
    stage.open = true;
    VELTAHelper::startStageEvent(StageName(packIdx, packName, levelIdx));
}

void Director::EndStageEvent(bool clear, int starCount) {
    const Board* board = Board::Instance();
    if (!board) return;
    auto& stage = State<Stage>();
    // Retries are judged on their sum: 12 moves and then 9 rate the second attempt on 21.
    stage.moveCount += board->MoveCount();
    const float quality =
        LevelQuality(clear, PlaySceneHandler::nonUseItem(), stage.moveCount, board->GetMinMoves());
    VELTAHelper::logEvent("LevelQuality", {GetStackedLevelIdx(), clear ? 1 : 0, quality,
                                           Selection::Get().GetCurrentPackName()});
    // The quality event above needs only a board, but the end event needs an open stage. Clearing
    // the flag in the same step keeps a second call from ending the stage twice.
    if (std::exchange(stage.open, false)) VELTAHelper::endStageEvent(clear, starCount, 0);
}

int Director::GetStackedLevelIdx() {
    // With pack 2 selected, two earlier packs of 30 and the board on level 5, the result is 65.
    // Without a board only the earlier packs count.
    int stacked = Board::Instance() ? Board::Instance()->levelIdx() : 0;
    for (int packIdx = 0; packIdx < Selection::Get().selectPackageIdx; ++packIdx) {
        if (const Data::Pack2* pack = Root::FindPack(packIdx))
            stacked += static_cast<int>(pack->levels.size());
    }
    return stacked;
}

void Director::TryReportEnoughCoin(int levelIdx) {
    VELTAHelper::logEvent("LESS3COIN",
                          {fmt::format("{}_{:02}", Selection::Get().GetCurrentPackName(), levelIdx)});
}

}  // namespace pinloop
