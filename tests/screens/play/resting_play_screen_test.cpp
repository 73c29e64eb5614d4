// The play screen at rest, with the game run as its own loop runs it.
#include "engine/input/input.h"
#include "engine/runtime/pacing.h"
#include "screens/play/play_test.h"

namespace pinloop {
namespace {

using RestingPlayScreen = PlayTest;

TEST_F(RestingPlayScreen, LetsTheGameSleepAndATapThereIsTakenInTheNextFrame) {
    BootAfter(12);
    backend().drawEveryFrame = true;
    ASSERT_TRUE(RunUntil(Pacing::IsIdle));
    EXPECT_GT(Pacing::SecondsUntilDue(), backend().frameSeconds);

    const Vec2 button = ScreenPointOf(Part("btnPause"));
    const double before = Time::RealTime();
    backend().Send(FingerEvent{FingerEvent::Kind::Press, 0, button});
    ASSERT_TRUE(RunUntil(Input::PointerDown));
    EXPECT_NEAR(Time::RealTime() - before, backend().frameSeconds, 1e-6);

    Step(5);
    backend().Send(FingerEvent{FingerEvent::Kind::Release, 0, button});
    EXPECT_TRUE(RunUntil([] { return ScreenName() == "LevelScene"; }, 2));
}

}  // namespace
}  // namespace pinloop
