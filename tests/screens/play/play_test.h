// The whole game, with the steps of playing a level.
#pragma once

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "puzzle/board/board.h"
#include "puzzle/board_touches.h"
#include "screens/director/director.h"
#include "screens/play/play_scene_handler.h"
#include "screens/whole_game.h"

namespace pinloop {

class PlayTest : public WholeGameTest {
protected:
    static PlaySceneHandler& screen() { return *PlaySceneHandler::Instance(); }
    static Board& board() { return *screen().board; }

    // With the day's wheel already spun, so that it does not open after a clear.
    void BootAfter(int clearedLevels) {
        Boot(Cleared(clearedLevels));
        Prefs::SetString(Director::kLastDailyRewardKey, Time::LocalNow().Format(Director::kDailyRewardDay));
        Prefs::Save();
        Advance(1);
    }

    void DrawMoves(int count) {
        const Path& answer = board().figure().answer();
        DrawPath(*this, board(), Path(answer.begin(), answer.begin() + count + 1));
    }

    void Await(std::string_view popup) {
        ASSERT_TRUE(StepUntil([&] { return PopupName() == popup; }, 90)) << popup;
        Settle();
    }

    void ClearLevel() {
        DrawAnswer(*this, board());
        Await("ClearPopup");
    }

    // Waits for a button that comes late.
    void ClickWhenShown(std::string_view button) {
        ASSERT_TRUE(StepUntil([&] { return Shows(button); })) << button;
        Advance(0.4f);
        Click(button);
    }
};

}  // namespace pinloop
