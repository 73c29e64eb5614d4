// The play screen at rest, with the game run as its own loop runs it.
#include "engine/input/input.h"
#include "engine/runtime/pacing.h"
#include "engine/scene/world.h"
#include "puzzle/view/circle_wave_control.h"
#include "puzzle/view/dot_controller.h"
#include "screens/director/director.h"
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

// Each comes on time, though the game sleeps wherever it may in between.
TEST_F(RestingPlayScreen, WakesForWhatComesDueOnIt) {
    BootAfter(12);
    ASSERT_TRUE(RunUntil(Pacing::IsIdle));
    constexpr double kWaveLife = 2, kWobblePeriod = 60.5, kLateness = 0.05;
    // The wobble starts level, so it shows only after the first frames of a game still waking up.
    constexpr double kWobbleLateness = 0.2;

    const auto dots = World::FindComponents<DotController>();
    ASSERT_FALSE(dots.empty());
    double start = Time::GameTime();
    dots.front()->GenCircle(DotController::kRefusalColor);
    ASSERT_TRUE(RunUntil([] { return World::FindComponents<CircleWaveControl>().empty(); }));
    EXPECT_NEAR(Time::GameTime() - start, kWaveLife, kLateness);

    const Transform& shop = Part("btnShop").transform();
    const auto wobbles = [&shop] { return shop.localEulerAngles().z != 0; };
    start = Time::GameTime();
    const int64_t frames = Time::FrameCount();
    Director::onInvalidateShopLabel().Raise(true);
    ASSERT_TRUE(RunUntil(wobbles));
    ASSERT_TRUE(RunUntil(std::not_fn(wobbles)));
    ASSERT_TRUE(RunUntil(wobbles, 2 * kWobblePeriod));
    EXPECT_NEAR(Time::GameTime() - start, kWobblePeriod, kWobbleLateness);
    EXPECT_LT(Time::FrameCount() - frames, kWobblePeriod * 10) << "The game slept between the wobbles.";
}

}  // namespace
}  // namespace pinloop
