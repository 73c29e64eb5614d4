/*
 * Runs coroutines on a host component and checks in which frame each step happens and what ends
 * them. The routines write marks such as "inner@2" into a journal, text first and frame number
 * after, so one comparison covers both order and timing. Steps last a sixtieth of a second, which
 * is how the expected frame numbers follow from the waits.
 */
#include "engine/core/scope_exit.h"
#include "engine/runtime/threads.h"
#include "engine/runtime/time.h"
#include "probe.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public GameTest {
protected:
    Routine CoInner() {
        Mark("inner");
        co_await Seconds{0.5f};
    }

    Routine CoOuter() {
        Mark("start");
        co_await NextFrame{};
        co_await CoInner();
        Mark("end");
    }

    // Has no way out of its own: it ends when its frame is destroyed or when the callback throws,
    // and the scope guard records either. The string is too long to be stored inline, so the frame
    // also owns heap memory that has to be released with it.
    Routine CoEndless(Action inside) {
        const ScopeExit cleanUp([this] { Mark("cleanup"); });
        for (std::string onHeap(100, 'x');; onHeap += 'x') {
            co_await NextFrame{};
            inside();
        }
    }

    Routine CoAfter(Routine awaited) {
        co_await std::move(awaited);
        Mark("after");
    }

    void Mark(std::string_view what) { journal.push_back(fmt::format("{}@{}", what, Time::FrameCount())); }

    std::vector<std::string> journal;
    Ref<Probe> host = SceneObject::Create("host").AddComponent<Probe>();
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheCallAndEveryWaitTakesItsTime) {
    host->onUpdate = [this] {
        if (host->updates == 1) host->StartRoutine(CoOuter());
    };
    Step(40);
    // The first mark lands in the frame of the call. NextFrame leads to frame 2, and half a second
    // is 30 frames more, which gives 32.
    EXPECT_THAT(journal, ElementsAre("start@1", "inner@2", "end@32"));
}

TEST_F(RoutineTest, WaitsFollowTheTimeScale) {
    Time::SetTimeScale(0.5f);
    const RoutineHandle handle = host->StartRoutine(CoInner());
    // Half a second at half speed takes a full second, so the routine is still waiting after 59
    // frames and done after 60.
    Step(59);
    EXPECT_FALSE(handle.isDone());
    Step();
    EXPECT_TRUE(handle.isDone());
}

TEST_F(RoutineTest, ARoutineMayEndItsOwnHostInAnyWay) {
    const Action ways[] = {[this] { host->object().SetActive(false); }, [this] { host->object().Destroy(); },
                           [this] { host->Destroy(); }, [this] { host->StopAllRoutines(); },
                           [] { throw std::runtime_error("boom"); }};
    for (const Action& way : ways) {
        // Every round needs a new host, because the previous one may be inactive or destroyed.
        host = SceneObject::Create("host").AddComponent<Probe>();
        journal.clear();
        const RoutineHandle handle = host->StartRoutine(CoAfter(CoEndless(way)));
        Step();
        EXPECT_TRUE(handle.isDone());
        // There is no "after" mark: when the host ends or the inner routine throws, the routine
        // waiting on it is dropped as well.
        EXPECT_THAT(journal, ElementsAre(testing::StartsWith("cleanup")));
    }
    EXPECT_THAT(Errors(), ElementsAre("boom"));
}

TEST_F(RoutineTest, AMemberRoutineEndsWithItsObjectWhoeverRunsIt) {
    std::vector<std::string> notes;
    Probe& mortal = SceneObject::Create("mortal").AddComponent<Probe>(&notes);
    host->onUpdate = [&] {
        if (host->updates != 1) return;
        // The note belongs to the mortal object although the host runs it. Destroying that object
        // cancels the note, but the host's own routine goes on and marks frame 2.
        host->StartRoutine(CoAfter(mortal.CoNoteLater("too late")));
        mortal.object().Destroy();
    };
    Step(3);
    EXPECT_THAT(notes, testing::Not(testing::Contains("mortal.too late")));
    EXPECT_THAT(journal, ElementsAre("after@2"));
}

TEST_F(RoutineTest, ADelayedCallOutlivesDeactivationButNotDestruction) {
    host->CallAfter(0.1f, [this] { Mark("first"); });
    host->CallAfter(1, [this] { Mark("second"); });
    host->object().SetActive(false);
    // An inactive host refuses the routine without running its first step, so no "start" appears
    // in the journal.
    EXPECT_FALSE(host->StartRoutine(CoOuter()));
    Advance(0.5f);
    host->object().Destroy();
    Advance(1);
    EXPECT_THAT(journal, ElementsAre("first@6"));
}

TEST_F(RoutineTest, BackgroundWorkRunsElsewhereAndCanAnswer) {
    Threads::PostToBackground(
        [this] {
            // Read on the background thread and carried back by value. The journal itself is
            // written on the main thread alone and needs no lock.
            const bool onMain = Threads::IsMainThread();
            Threads::PostToMain(
                [this, onMain] { Mark(!onMain && Threads::IsMainThread() ? "answer" : "wrong thread"); });
        },
        0.04f);
    Threads::PostToMain([this] { Mark("dropped at quit"); }, 100);
    Step(5);
    Quit();
    // A delay of 0.04 seconds is 2.4 frames, so the answer comes in frame 3.
    EXPECT_THAT(journal, ElementsAre("answer@3"));
}

}  // namespace
}  // namespace pinloop
