/*
 * Follows scene objects through building, activation, copying, messages, scene loads, pausing and
 * destruction. Probes write their hooks into the fixture's journal, and tests compare it with the
 * exact order expected. Much of what they ask for, such as destruction or a scene load, takes
 * effect during a later step, so the calls to Step between request and check matter. The event
 * test at the end stands alone, without a game.
 */
#include "engine/core/event.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/system_sheet.h"
#include "probe.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTreeTest : public GameTest {
protected:
    Probe& Add(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>(&journal);
    }
    // Empties the journal as it returns it, so each check sees just what has happened since the
    // one before.
    std::vector<std::string> Heard() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(SceneTreeTest, HooksFollowAnObjectFromItsBuilderToItsEnd) {
    const Ref<SceneObject> object = SceneObject::Build("a", nullptr, [&](SceneObject& root) {
        root.AddComponent<Probe>(&journal);
        Add("b", &root);
        // Hooks are held back until the builder returns, so a builder can finish the whole tree
        // before any component wakes.
        EXPECT_THAT(Heard(), IsEmpty());
    });
    EXPECT_THAT(Heard(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a.Start", "b.Start"));

    object->SetActive(false);
    object->SetActive(true);
    Step();
    // Start does not come again: it runs once, before the first update, and not at each
    // activation.
    EXPECT_THAT(Heard(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"));

    const Ref<Probe> child = object->Find("b")->GetComponent<Probe>();
    // The child is destroyed first and its parent in the same frame. The child's hooks therefore
    // come first, and they are not repeated when the parent takes its children along.
    child->object().Destroy();
    object->Destroy();
    // Destruction waits for the step, so the reference still holds here. Afterwards it tests false
    // and using it throws.
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(object || child);
    EXPECT_THROW(child->updates++, MissingObject);
}

TEST_F(SceneTreeTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Add("thrower").onUpdate = [] { throw std::runtime_error("boom"); };
    const Probe& next = Add("next");
    // The first probe throws in both frames, and the one after it is still updated both times.
    Step(2);
    EXPECT_EQ(Logged("boom"), 2);
    EXPECT_EQ(next.updates, 2);
}

TEST_F(SceneTreeTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalAngle(90);
    parent.transform().SetLocalScale(Vec3(2));
    SceneObject& child = parent.AddChild("child", {1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and then moved
    // by (1, 2, 3).
    EXPECT_THAT(child.transform().position(), IsNear(Vec3(1, 4, 3)));

    child.SetParent(nullptr);
    EXPECT_THAT(child.transform().localPosition(), IsNear(Vec3(1, 4, 3)));
    EXPECT_THAT(child.transform().localEulerAngles(), IsNear(Vec3(0, 0, 90)));
    EXPECT_THAT(child.transform().localScale(), IsNear(Vec3(2)));

    child.SetParent(&parent);
    parent.transform().SetLocalPosition({0, 0, 0});
    // Coming back under the parent restored the local (1, 0, 0), so with the parent at the origin
    // only the scaled and turned part remains.
    EXPECT_THAT(child.transform().position(), IsNear(Vec3(0, 2, 0)));
    // An object can't go under its own descendant, which would make a loop of the tree.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(SceneTreeTest, ACopyIsRelinkedInsideAndNotOutside) {
    Probe& outer = Add("outer");
    Probe& inner = Add("inner", &outer.object());
    SceneObject& stranger = SceneObject::Create("stranger");
    // One link points inside the tree to be copied and one outside it. In the copy the first must
    // lead to the new inner object, while the second keeps its target.
    outer.other = inner.object();
    inner.other = stranger;

    SceneObject& copy = outer.object().Clone();
    EXPECT_EQ(copy.GetComponent<Probe>()->other.get(), copy.Find("inner"));
    EXPECT_EQ(copy.Find("inner")->GetComponent<Probe>()->other.get(), &stranger);
    EXPECT_GT(copy.instanceId(), stranger.instanceId());
}

TEST_F(SceneTreeTest, MessagesReachMethodsAndRoutinesByName) {
    SceneObject& object = Add("a").object();
    Step();
    Heard();
    object.SendMessage("Note", std::string("now"));
    // The message starts the routine, which waits a frame before it writes, so "later" is not
    // heard until after the step.
    object.SendMessage("CoNoteLater", std::string("later"));
    object.SendMessage("Unheard", {}, Receiver::Optional);
    EXPECT_THAT(Heard(), ElementsAre("a.now"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("a.later"));
    EXPECT_THAT(Errors(), IsEmpty());

    object.SendMessage("Unheard");
    // The method takes a string, so a number is an error, as is the required message above that
    // nobody receives.
    object.SendMessage("Note", 42);
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Registry::Find("Probe"), &TypeOf<Probe>());
}

TEST_F(SceneTreeTest, ASingleLoadReplacesAllButWhatIsKept) {
    EngineScenes::Register("One", [&] { Add("one"); });
    EngineScenes::Register("Two", [&] { Add("two"); });
    // Survives the single load below, which removes "loose".
    Add("kept").object().KeepAcrossScenes();
    Add("loose");
    EngineScenes::Load("One");
    Step();
    EXPECT_TRUE(World::Find("kept") && World::Find("one") && !World::Find("loose"));

    const SceneLoad held = EngineScenes::Load("Two", LoadMode::Additive);
    // Keeps the load at the point where it is ready but its builder has not run, however many
    // frames pass.
    held.SetAllowActivation(false);
    Step(3);
    EXPECT_EQ(held.progress(), SceneLoad::kLoadedProgress);
    EXPECT_FALSE(World::Find("two"));
    held.SetAllowActivation(true);
    Step();
    EXPECT_TRUE(held.isDone() && World::Find("one") && World::Find("two"));

    EngineScenes::Unload("One");
    // A load of an unknown scene counts as done and logs an error, and it leaves the loaded scenes
    // alone.
    const SceneLoad missing = EngineScenes::Load("Three");
    Step();
    EXPECT_TRUE(missing.isDone() && !World::Find("one") && World::Find("two"));
    EXPECT_EQ(EngineScenes::Active(), "Two");
    EXPECT_EQ(Logged("'Three' does not exist"), 1);
}

TEST_F(SceneTreeTest, ASheetPausesEverythingButItself) {
    const Probe& game = Add("game");
    Step();
    Heard();
    SceneObject& sheet = SceneObject::Create("sheet");
    sheet.AddComponent<SystemSheet>();
    // Has no journal, so its own hooks stay out of the list compared at the end.
    const Probe& onSheet = sheet.AddComponent<Probe>();
    Step();
    const double pausedAt = Time::GameTime();
    Step(9);
    // The one update dates from before the sheet. The sheet's own probe gets 1 + 9 = 10 while game
    // time stands still.
    EXPECT_EQ(game.updates, 1);
    EXPECT_EQ(onSheet.updates, 10);
    EXPECT_EQ(Time::GameTime(), pausedAt);

    sheet.Destroy();
    Step(2);
    Quit();
    EXPECT_THAT(Heard(),
                ElementsAre("game.Pause", "game.Resume", "game.Quit", "game.OnDisable", "game.OnDestroy"));
}

TEST(EventTest, HandlersMayChangeOrDestroyTheEventThatCallsThem) {
    auto event = std::make_unique<Event<int>>();
    Trackable first, second;
    auto mortal = std::make_unique<Trackable>();
    std::string heard;
    event->Add(first, [&](int) {
        // Resetting the event must come last, since the lines before it still use it.
        heard += "first ";
        event->Remove(second);
        event->Add(first, [&](int) { heard += "added "; });
        mortal.reset();
        event.reset();
    });
    event->Add(second, [&](int) { heard += "removed "; });
    event->Add(*mortal, [&](int) { heard += "dead "; });
    event->Add(Owner::Nobody(), [&](int value) { heard += std::to_string(value); });
    event->Raise(7);
    // The removed handler, the one with a dead owner and the one added during the call are all
    // skipped. The last handler still gets its 7, although the event itself is already gone.
    EXPECT_EQ(heard, "first 7");
}

}  // namespace
}  // namespace pinloop
