// A still game sleeps until something is due, and wakes at once for input and for what other threads post.
#include "engine/runtime/pacing.h"

#include <thread>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/runtime/threads.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "probe.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

// The test's steps last this long, which makes it the measure of how late a wake may be.
constexpr double kFrame = 1.0 / 60;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Where a tween may move an object for a long time.
constexpr float kFar = 1e4f;

// Supplies routines that wait in different ways, and marks that note the real time at which
// something ran. The times are those of the test's own clock, so they can be compared almost
// exactly.
class PacingTest : public GameTest {
protected:
    static Routine CoWait(float seconds) { co_await Seconds{seconds}; }
    static Routine CoWaitReal(float seconds) { co_await RealSeconds{seconds}; }
    static Routine CoEveryFrame() {
        while (true) co_await NextFrame{};
    }

    // The text is taken by value because the routine outlives the call: a reference to the
    // caller's temporary would dangle after the first wait.
    Routine CoMarkAfter(float seconds, std::string what) {
        co_await Seconds{seconds};
        Mark(what);
    }

    // When each mark was made, in real time since the test began.
    void Mark(const std::string& what) { marks[what] = Time::RealTime() - start; }
    Action Marking(std::string what) {
        return [this, what = std::move(what)] { Mark(what); };
    }
    // The new thread must choose this engine before it can post to it. Joining at once means that
    // the post has been made when this returns, and that the action's references are still alive.
    void FromAnotherThread(const Action& action) {
        std::thread([&] {
            engine().MakeCurrent();
            action();
        }).join();
    }

    double start = Time::RealTime();
    std::map<std::string, double> marks;
    // A reference that can be set anew, since a restart takes the old object away with its scene.
    Ref<Probe> host = SceneObject::Create("host").AddComponent<Probe>();
};

TEST_F(PacingTest, AStillGameMaySleepUntilTheFirstThingThatIsDue) {
    struct Case {
        std::string what;
        std::function<void(Component&)> begin;
        // Real seconds after the beginning; 0 for what is due at every frame.
        double dueAt;
    };
    const Case cases[] = {
        {"nothing", [](Component&) {}, kInfinity},
        {"a routine's wait", [](Component& host) { host.StartRoutine(CoWait(1.5f)); }, 1.5},
        {"the same at half speed",
         [](Component& host) {
             // At half speed 0.8 s of game time take 1.6 s of real time.
             Time::SetTimeScale(0.5f);
             host.StartRoutine(CoWait(0.8f));
         },
         1.6},
        {"a wait in real time", [](Component& host) { host.StartRoutine(CoWaitReal(1.3f)); }, 1.3},
        {"a delayed call", [](Component& host) { host.CallAfter(1.7f, [] {}); }, 1.7},
        {"the earlier of two",
         [](Component& host) {
             host.CallAfter(1.9f, [] {});
             host.StartRoutine(CoWait(1.4f));
         },
         1.4},
        {"an action for the main thread", [](Component&) { Threads::PostToMain([] {}, 1.4f); }, 1.4},
        {"a job for the background", [](Component&) { Threads::PostToBackground([] {}, 1.6f); }, 1.6},
        {"a tween's delay",
         [](Component& host) {
             Tweens::Move(host.transform(), {kFar, 0, 0}, 1).SetDelay(1.8f);
         },
         1.8},
        {"a routine at every frame", [](Component& host) { host.StartRoutine(CoEveryFrame()); }, 0},
        {"a running tween",
         [](Component& host) {
             Tweens::Move(host.transform(), {kFar, 0, 0}, 9);
         },
         0},
        {"a finger held down",
         [this](Component&) {
             backend().Send(FingerEvent{FingerEvent::Kind::Press, 0, {5, 5}});
         },
         0},
        {"a delayed call of an object since deactivated",
         [](Component& host) {
             // Deactivating the object does not stop the call's clock, so the game must still wake
             // for it.
             host.CallAfter(1.2f, [] {});
             host.object().SetActive(false);
         },
         1.2},
    };
    for (const Case& test : cases) {
        // A fresh game for each case, so that no timer or time scale is left over from the one
        // before.
        Restart();
        host = SceneObject::Create("host").AddComponent<Probe>();
        start = Time::RealTime();
        test.begin(*host);
        Step();
        EXPECT_EQ(Pacing::SecondsUntilDue(), 0) << test.what << ": not idle yet";
        // Long enough for the game to become idle, yet shorter than the earliest timer, at 1.2 s,
        // so that none has run.
        Advance(1.1f);
        // Idle does not by itself mean that the game may sleep: the cases due at every frame are
        // idle too, with 0 seconds to wait.
        ASSERT_TRUE(Pacing::IsIdle()) << test.what;
        // What remains of the timer, up to the longest sleep. A wait of 1.5 s has a little under
        // 0.4 s left by now, while "nothing", due at infinity, gets the longest sleep.
        const double left = std::min(test.dueAt - (Time::RealTime() - start), Pacing::kLongestSleep);
        EXPECT_NEAR(Pacing::SecondsUntilDue(), test.dueAt == 0 ? 0 : left, 1e-5) << test.what;
    }
}

TEST_F(PacingTest, AChangingPictureKeepsTheGameAwake) {
    backend().drawEveryFrame = true;
    SceneObject& root = SceneObject::Create("root");
    root.AddChild("camera", {0, 0, -50}).AddComponent<SpriteCamera>();
    auto& square = root.AddChild("square").AddComponent<Sprite>();
    square.SetSize({2, 2});
    bool turning = true;
    host->onUpdate = [&] {
        // The frame count gives a new angle at each frame, so no two pictures in a row are alike.
        if (turning) square.transform().SetLocalAngle(static_cast<float>(Time::FrameCount()));
    };
    Advance(2);
    EXPECT_EQ(Pacing::SecondsUntilDue(), 0);
    turning = false;
    // With the square at rest, the same pause as in the other tests must be enough to bring on the
    // longest sleep.
    Advance(1.1f);
    EXPECT_EQ(Pacing::SecondsUntilDue(), Pacing::kLongestSleep);
}

// Sets four timers of different kinds and lets the game sleep from one to the next. Each must run
// on time, and what the delayed call starts must begin as if no sleep had gone before.
TEST_F(PacingTest, ASleepingGameComesToItsTimersOnTimeAndStartsWhatTheyStartAsAfterAnyFrame) {
    std::optional<float> firstStep;
    float deltaAtWake = 0;
    host->StartRoutine(CoMarkAfter(3, "routine"));
    host->CallAfter(2.6f, [&] {
        Mark("delayed call");
        deltaAtWake = Time::DeltaTime();
        // Keeps just the first value that the tween hands out, which shows how far its first step
        // went.
        const auto slide = [&](float x) {
            if (!firstStep) firstStep = x;
        };
        Tweens::To(
            *host, [] { return 0.0f; }, slide, 1, 0.2f)
            .SetEase(Ease::Linear);
    });
    Tweens::Move(host->transform(), {1, 0, 0}, 0.1f).SetDelay(2.2f).OnStart(Marking("tween"));
    Threads::PostToMain(Marking("posted"), 1.7f);

    const int64_t firstFrame = Time::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return marks.size() == 4; }));
    for (const auto& [what, dueAt] : {std::pair<std::string, double>{"posted", 1.7},
                                      {"tween", 2.2},
                                      {"delayed call", 2.6},
                                      {"routine", 3}}) {
        EXPECT_GE(marks[what], dueAt - 1e-5) << what;
        EXPECT_LE(marks[what], dueAt + kFrame + 1e-5) << what;
    }
    // Awake, it would have run 180 frames.
    EXPECT_LT(Time::FrameCount() - firstFrame, 90);
    // The frame after a sleep counts as one ordinary frame. If it counted the whole sleep,
    // whatever starts in it would leap ahead.
    EXPECT_NEAR(deltaAtWake, kFrame, 1e-6);
    // One frame of a tween of 0.2 s is a twelfth of the way, about 0.083.
    EXPECT_NEAR(firstStep.value_or(-1), kFrame / 0.2, 1e-3);
    // The short delta loses no time: game time still includes the sleeps.
    EXPECT_NEAR(Time::GameTime(), Time::RealTime(), 1e-6);
}

TEST_F(PacingTest, InputAndWhatOtherThreadsPostEndASleepAtOnce) {
    bool pressSeen = false;
    host->onUpdate = [&] { pressSeen |= Input::PointerDown(); };
    const std::pair<std::string, Action> wakers[] = {
        {"a press",
         [this] {
             backend().Send(FingerEvent{FingerEvent::Kind::Press, 0, {5, 5}});
         }},
        {"an action", [&] { FromAnotherThread([this] { Threads::PostToMain(Marking("an action")); }); }},
        {"an action for later",
         [&] { FromAnotherThread([this] { Threads::PostToMain(Marking("an action for later"), 0.3f); }); }},
        {"a job", [&] { FromAnotherThread([this] { Threads::PostToBackground(Marking("a job")); }); }},
    };
    for (const auto& [what, wake] : wakers) {
        Advance(1.1f);
        // The game must be about to sleep for a good while, or a quick reaction would prove
        // nothing about the waking.
        ASSERT_GT(Pacing::SecondsUntilDue(), 0.5) << what;
        // At the moment that the sleep begins, after the game has looked at what is due.
        backend().onWaitForInput = wake;
        start = Time::RealTime();
        pressSeen = false;
        ASSERT_TRUE(RunUntil([&, what = what] { return pressSeen || marks.contains(what); })) << what;
        // With one frame of tolerance, the three immediate wakers may take up to two frames. The
        // delayed action must end the sleep as well, since it is due before the sleep would end,
        // but it has to run 0.3 s after the post.
        const double expected = what == "an action for later" ? 0.3 : kFrame;
        EXPECT_NEAR(Time::RealTime() - start, expected, kFrame + 1e-6) << what;
        // A finger left down would keep the game awake at every frame, and the next case could not
        // get it to sleep.
        backend().Send(FingerEvent{FingerEvent::Kind::Release, 0, {5, 5}});
        Step(2);
    }
}

// The counterpart of the test above: a post that is due only after the wait has ended must not cut
// the wait short.
TEST_F(PacingTest, WhatAnotherThreadPostsForLaterThanAWaitLeavesTheWaitAlone) {
    constexpr double kMinimisedWait = 0.5;
    constexpr float kLater = 2;
    backend().windowState.minimised = true;
    backend().onWaitForInput = [this] {
        FromAnotherThread([this] { Threads::PostToMain(Marking("later"), kLater); });
    };
    start = Time::RealTime();
    // Called directly to get exactly one wait. The minimised window makes it last half a second,
    // and the post for 2 s later arrives as it begins.
    engine().WaitForNextFrame();
    Step();
    EXPECT_NEAR(Time::RealTime() - start, kMinimisedWait, 1e-6);
    EXPECT_FALSE(marks.contains("later"));
}

}  // namespace
}  // namespace pinloop
