/*
 * Checks the order in which single tasks and groups step their routines. Each routine adds
 * characters to a shared journal, Run adds "!" on completion, and the tests advance frame by frame
 * and compare the journal. The downloaded flag decides when a waiting routine may go on.
 */
#include "foundation/tasks/task_groups.h"

#include "foundation/tasks/single_task.h"
#include "foundation/tasks/task_manager.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

struct Download {
    bool isDone() const { return *done; }

    // Refers to the fixture's flag, so a test can finish the download while a routine is already
    // waiting for it.
    const bool* done;
};

class TaskGroupsTest : public GameTest {
protected:
    // The letters are taken by value because the routine runs on after the call has returned, when
    // a reference would dangle.
    Routine CoSpell(std::string letters) {
        for (const char letter : letters) {
            journal += letter;
            // Groups do not wait this time out; the next letter follows within a few steps.
            co_await Seconds{100};
        }
    }

    Routine CoNest() {
        co_await CoSpell("ab");
        journal += 'c';
    }

    Routine CoDownload() {
        const Download download{&downloaded};
        co_await download;
        journal += 'w';
    }

    template <class Task>
    RoutineHandle Run(Task& task) {
        task.onComplete.Add(Owner::Nobody(), [this] { journal += '!'; });
        // Starting already runs the first step, so a character can appear before any call of Step.
        return TaskManager::StartRoutine(task.GetEnumerator());
    }

    std::string journal;
    bool downloaded = false;
};

TEST_F(TaskGroupsTest, ASerialGroupFinishesEachMemberAndWaitsOnlyForWhatIsUnderWay) {
    SerialTasks group;
    group.Add(CoNest());
    group.Add(CoDownload());
    group.Add(std::make_shared<FuncTask>([this] { journal += 'f'; }));
    Run(group);
    Step(20);
    EXPECT_EQ(journal, "abc");
    EXPECT_TRUE(group.isRunning());
    // The finished routine has left the group; the download and the function remain.
    EXPECT_EQ(group.registeredTasks(), 2u);

    downloaded = true;
    Step(20);
    EXPECT_EQ(journal, "abcwf!");
    EXPECT_FALSE(group.isRunning());
    EXPECT_EQ(Logged("Serialized Tasks Started, number of tasks: 3"), 1);
}

TEST_F(TaskGroupsTest, AParallelGroupStepsOneMemberAFrameAndWaitsForNothing) {
    ParallelTasks group;
    group.Add(CoSpell("abc"));
    group.Add(CoDownload());
    group.Add(CoSpell("12"));
    Run(group);
    Step(2);
    EXPECT_EQ(journal, "a1");
    Step(20);
    // The "w" is written although downloaded is still false, because a parallel group does not
    // wait for requests.
    EXPECT_EQ(journal, "a1bw2c!");
}

TEST_F(TaskGroupsTest, EnteringAndLeavingARoutineOrARequestEachTakeAStep) {
    const auto stepsOf = [this](auto& task) {
        journal.clear();
        // A bar marks the end of each step that left the task unfinished. In "|a|b||c!" the first
        // step only enters the nested routine and the fourth only leaves it, so the task takes
        // five steps.
        for (const RoutineHandle running = Run(task); !running.isDone(); Step()) journal += '|';
        return journal;
    };
    downloaded = true;
    SingleTask nesting(CoNest()), downloading(CoDownload());
    EXPECT_EQ(stepsOf(nesting), "|a|b||c!");
    EXPECT_EQ(stepsOf(downloading), "||w!");

    const auto inner = std::make_shared<ParallelTasks>();
    inner->Add(CoNest());
    inner->Add(CoDownload());
    SerialTasks outer;
    outer.Add(std::make_shared<FuncTask>([this] { journal += 'f'; }));
    outer.Add(inner);
    // The inner group takes turns between its members, which puts "w" between "a" and "b".
    EXPECT_EQ(stepsOf(outer), "f|||a|w|b||c||!");
}

TEST_F(TaskGroupsTest, ASingleTaskCompletesOnce) {
    SingleTask task(CoNest());
    Run(task);
    Step(5);
    // A further step after completion reports that nothing is left and must not write a second
    // "!".
    EXPECT_FALSE(task.Step());
    EXPECT_EQ(journal, "abc!");
}

TEST_F(TaskGroupsTest, NothingIsRefusedAndAnEmptyGroupIsAddedWithAnError) {
    SerialTasks group;
    EXPECT_THROW(group.Add(Routine()), std::invalid_argument);
    EXPECT_THROW(group.Add(std::shared_ptr<ITask>()), std::invalid_argument);
    group.Add(std::make_shared<ParallelTasks>());
    EXPECT_EQ(Logged("Avoid to Register zero size tasks"), 1);
    Run(group);
    // The end is logged without any Step, so an empty group does not hold up the one around it.
    EXPECT_EQ(Logged("All Parallel Tasks Ended"), 1);
}

TEST_F(TaskGroupsTest, AGroupThatIsStoppedOrDestroyedRunsNoFurther) {
    auto group = std::make_unique<SerialTasks>();
    group->Add(CoSpell("abc"));
    group->Add(CoSpell("123"));
    // The stopped run wrote "a". The second run does not resume that routine but goes on to the
    // next member and writes "1". Destroying the group then ends its routine, so the ten steps add
    // nothing.
    Run(*group).Stop();
    Step();
    EXPECT_FALSE(group->isRunning());
    Run(*group);
    group.reset();
    Step(10);
    EXPECT_EQ(journal, "a1");
}

}  // namespace
}  // namespace pinloop
