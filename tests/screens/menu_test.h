// The whole game, for journeys that begin in the menus.
#pragma once

#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "engine/scene/world.h"
#include "screens/director/director.h"
#include "screens/whole_game.h"

namespace pinloop {

class MenuTest : public WholeGameTest {
protected:
    // With a video ready, and without the daily reward in the way.
    void BootInto(const std::string& screen, const Stored& stored = Cleared(42)) {
        Boot(stored);
        Enter(screen);
    }

    void Enter(const std::string& screen) {
        Prefs::SetString(Director::kLastDailyRewardKey, Time::LocalNow().Format(Director::kDailyRewardDay));
        Settle();
        Advance(1);
        WalkBackTo(screen);
    }

    void AnswerSheet(std::string_view button) {
        ASSERT_TRUE(StepUntil([button] { return World::Find(button); })) << button;
        Advance(0.5f);
        Tap(button);
        Settle();
    }
};

}  // namespace pinloop
