/*
 * Checks on which frame delayed and queued actions run, and what becomes of them when the object
 * that hosts them is switched off or destroyed. Actions write their label and frame number into a
 * journal, and routines count their own steps, so a test compares plain text and numbers. Frames
 * count from 0; Step moves on by frames and Advance by seconds, at 60 frames and 50 fixed ticks to
 * a second.
 */
#include "foundation/tasks/task_manager.h"

#include "engine/runtime/pacing.h"
#include "engine/runtime/threads.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "foundation/tasks/task_runner.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

class TaskManagerTest : public GameTest {
protected:
    // The frame number is read when the action runs, not when it is made. Only a view of the label
    // is captured, so pass a literal or something else that outlives the action.
    Action Mark(std::string_view what) {
        return [this, what] { journal.push_back(fmt::format("{}@{}", what, Time::FrameCount())); };
    }

    // Adds one step on each resumption and ends when steps reaches upTo: CoCount(5) from zero
    // waits four times and leaves 5. The waits of 100 seconds are longer than the tests here, so a
    // high count shows that a runner resumes it without honouring them.
    Routine CoCount(int upTo) {
        while (++steps < upTo) co_await Seconds{100};
    }

    std::vector<std::string> journal;
    int steps = 0;
};

TEST_F(TaskManagerTest, DelayedActionsComeOnTheirFrames) {
    TaskManager::DoNextFrame(Mark("now"), 0);
    TaskManager::DoNextFrame(Mark("two"), 2);
    TaskManager::DoSecondsAfter(Mark("second"), 1);
    Advance(2);
    EXPECT_THAT(journal, ElementsAre("now@0", "two@2", "second@60"));
}

// An action queued while the queue is being emptied still runs in that frame, behind those already
// there, hence "plain" before "nested". The throwing action costs its successor a frame: Step(2)
// covers frames 2 and 3, and "behind" comes on 3.
TEST_F(TaskManagerTest, TheQueueTakesActionsFromAnyThreadAndSurvivesBadOnes) {
    Threads::PostToBackground([this] {
        TaskManager::ExecuteOnMainThread(nullptr);
        TaskManager::ExecuteOnMainThread([this] { TaskManager::ExecuteOnMainThread(Mark("nested")); });
        TaskManager::ExecuteOnMainThread(Mark("plain"));
    });
    Step();
    TaskManager::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
    TaskManager::ExecuteOnMainThread(Mark("behind"));
    Step(2);
    EXPECT_THAT(journal, ElementsAre("plain@1", "nested@1", "behind@3"));
    EXPECT_EQ(Logged("the action is null"), 1);
}

TEST_F(TaskManagerTest, AStillGameDoesNotSleepOverWhatTheMainThreadQueuedForItself) {
    Advance(1.1f);
    // Without a wait to begin with, the zero below would prove nothing.
    ASSERT_GT(Pacing::SecondsUntilDue(), 0);
    TaskManager::ExecuteOnMainThread(Mark("queued"));
    EXPECT_EQ(Pacing::SecondsUntilDue(), 0);
}

TEST_F(TaskManagerTest, TheHostIsReactivatedOrMadeAnew) {
    TaskRunner::Instance();
    Object("TaskRunner").SetActive(false);
    TaskManager::DoNextFrame(Mark("reactivated"));
    Step();
    TaskManager::DoNextFrame(Mark("stopped"));
    // The waiting "stopped" goes with its runner and is missing from the journal. The next call
    // makes a new host within the same frame, so "anew" is due at 1 + 2 = 3.
    TaskRunner::Instance().Destroy();
    TaskManager::DoNextFrame(Mark("anew"), 2);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("reactivated@1", "anew@3"));
}

TEST_F(TaskManagerTest, RoutinesWaitWhileTheHostIsInactive) {
    // Nothing in an engine scene is active until it is built, nor is a host that is made meanwhile.
    EngineScenes::Register("Main", [this] { TaskManager::DoNextFrame(Mark("from the builder"), 2); });
    EngineScenes::Load("Main");
    Step();
    Object("TaskRunner").SetActive(false);
    // Frames 2 to 6 pass with the host asleep and do not count towards the builder's delay of two.
    // Woken on frame 6, its action comes on 8.
    Step(5);
    TaskManager::DoNextFrame(Mark("woke it"), 0);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("woke it@6", "from the builder@8"));
}

TEST_F(TaskManagerTest, ManagedRoutinesStepOnFixedTicksAndSyncOnesAtOnce) {
    TaskRunner::RunSync(CoCount(5));
    EXPECT_EQ(std::exchange(steps, 0), 5);
    // One step per fixed tick gives 50 in the first second, and the paused second adds none.
    TaskRunner::Instance().RunManaged(CoCount(1000));
    Advance(1);
    TaskRunner::Instance().PauseManaged();
    Advance(1);
    EXPECT_EQ(steps, 50);
}

TEST_F(TaskManagerTest, ARunnerWhoseHostIsGoneDoesNothing) {
    // The reference is taken first because asking for the instance after the destruction would
    // make a new host.
    TaskRunner& runner = TaskRunner::Instance();
    Object("TaskRunner").Destroy();
    Step();
    EXPECT_FALSE(runner.Run(CoCount(1000)));
    runner.RunManaged(CoCount(1000));
    runner.PauseManaged();
    runner.ResumeManaged();
    runner.Stop();
    Advance(1);
    EXPECT_EQ(steps, 0);
}

TEST_F(TaskManagerTest, AnEnumerableRunsInAllThreeWaysAndEndsWithItsLife) {
    SingleTask atOnce(CoCount(5));
    TaskRunner::RunSync(atOnce);
    EXPECT_EQ(std::exchange(steps, 0), 5);
    {
        SingleTask byFrame(CoCount(1000));
        TaskRunner::Instance().Run(byFrame);
        // The first step comes at once and one more with each of the two frames, which makes 3.
        // Leaving the scope destroys the task, so the two frames after it add nothing.
        Step(2);
    }
    Step(2);
    EXPECT_EQ(std::exchange(steps, 0), 3);
    {
        SingleTask byTick(CoCount(1000));
        TaskRunner::Instance().RunManaged(byTick);
        Advance(1);
    }
    const int stepsWhileAlive = steps;
    Advance(1);
    EXPECT_NEAR(stepsWhileAlive, 50, 1);
    EXPECT_EQ(steps, stepsWhileAlive);
}

}  // namespace
}  // namespace pinloop
