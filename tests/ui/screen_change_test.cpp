/*
 * Follows changes between screens and between engine scenes through the messages that the members
 * note. A test starts a change, advances the clock to a chosen moment and reads what was heard
 * since the last read, so the reads divide a change into its phases. Clicks() then tells whether
 * the lock and the curtains were lifted at the end. The first fixture starts with no screen
 * entered, while EngineSceneChangeTest starts on "Title" and ends most of its tests with
 * ExpectPlayable().
 */
#include "engine/data/prefs.h"
#include "ui/scene_stage.h"
#include "ui/transitions/transitions.h"
#include "ui/ui_events.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ScreenChangeTest = SceneStage;

TEST_F(ScreenChangeTest, SendsItsMessagesInOrderAroundTheTransition) {
    Enter("Title");
    EXPECT_FALSE(IsShown("Play") || IsShown("A") || IsShown("Hud"));
    // The listeners are added after "Title" has entered, so they hear only the change to "Play".
    Scene::onSceneLeaved().Add(Owner::Nobody(), [] { Heard::Note("left"); });
    Scene::onSceneEntered().Add(Owner::Nobody(), [] { Heard::Note("entered"); });

    Scene::ChangeTo("Play", 7);
    // The reads fall at 0.4, 0.9 and 1.1 seconds: while the old screen is being covered, after the
    // swap under the cover, and after the new screen is uncovered. The lock lasts until that end.
    Advance(0.4f);
    EXPECT_THAT(Heard::Take(), ElementsAre("Title will leave"));
    Advance(0.5f);
    EXPECT_THAT(Heard::Take(),
                ElementsAre("Title leave", "left", "Play exchange", "Play enter 7", "entered"));
    EXPECT_TRUE(Scene::IsLocked());
    Advance(0.2f);
    EXPECT_THAT(Heard::Take(), ElementsAre("Play did enter"));
    EXPECT_FALSE(Scene::IsLocked() || IsShown("Title"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ScreenChangeTest, ReportsTheBootTimeOnceAndSavesAtEachEntry) {
    struct Events final : UiEvents {
        void LogEvent(const std::string& name, const std::vector<std::string>&) override {
            names.push_back(name);
        }
        Lines names;
    };
    // The events have to be provided before the first screen enters, since that entry is the one
    // that reports the boot time.
    const Events& events = Provide<UiEvents, Events>();
    Enter("Title");
    Enter("Play");
    EXPECT_THAT(events.names, ElementsAre("BootTime"));

    // A crash gives no chance to save on the way out, so the value can be read only if an entry
    // has already saved it.
    CrashAndRestart();
    EXPECT_NEAR(Prefs::GetFloat("boottime"), 0.55f, 0.1f);
}

TEST_F(ScreenChangeTest, UnknownNamesAreLoggedAndChangeNothing) {
    Enter("Title");
    Scene::ChangeTo("Nowhere");
    EXPECT_FALSE(Scene::ShowPopup("Nothing"));
    EXPECT_FALSE(Scene::ClosePopup("Nothing"));
    Scene::ShowOverlay("Nothing");
    Scene::SetTransitionName("Nohow");
    Settle();

    EXPECT_EQ(Logged("'Nowhere'_scene_not_found."), 2);
    for (const char* text : {"popup_not_found.", "is_not_exist.", "overlay_not_found."}) {
        EXPECT_EQ(Logged(std::string("'Nothing'_") + text), 1) << text;
    }
    EXPECT_EQ(Scene::TransitionName(), "Fade");
    // No message and a working button mean that the failed change neither began to leave "Title"
    // nor left it locked.
    EXPECT_THAT(Heard::Take(), IsEmpty());
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(ScreenChangeTest, BackWalksTheLastTenScreensWithoutAddingToThem) {
    Scene::SetSceneChangeTime(0);
    for (int i = 0; i < 12; ++i) Enter(i % 2 == 0 ? "Title" : "Play");
    // The entries run from 0 to 11 and end on "Play". Ten steps back lead from entry 10, "Title",
    // to entry 1, "Play". Entry 0 has been forgotten by then, so the eleventh step fails. If
    // Back() added to the history, the walk would not end.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Scene::Back());
        Step(5);
        EXPECT_EQ(Scene::CurrentScene()->name(), i % 2 == 0 ? "Title" : "Play");
    }
    EXPECT_FALSE(Scene::Back());
}

TEST_F(ScreenChangeTest, AnAdvertThatIsDueReplacesTheCover) {
    struct Case {
        std::set<std::string> due;
        bool rich;
        std::string secondLine;
    };
    for (const Case& c :
         {Case{{"Play in", "Title out"}, false, "advert Play in"},
          Case{{"Title out"}, false, "advert Title out"}, Case{{"Play in"}, true, "Title leave"}}) {
        // Cleared first, so that the return to "Title" runs without an advert.
        ads.due.clear();
        Enter("Title");
        ads.due = c.due;
        ads.rich = c.rich;
        Scene::ChangeTo("Play");
        // An advert takes the place of both the cover and its lock. When two are due, the one for
        // entering wins, and a rich player gets the usual cover. The close callback is not called
        // here, yet the change ends.
        EXPECT_EQ(Scene::IsLocked(), c.rich);
        Settle();
        EXPECT_EQ(Heard::Take().at(1), c.secondLine);
        EXPECT_TRUE(Clicks("Play"));
    }
}

TEST_F(ScreenChangeTest, AnAdvertThatClosesAfterItsTransitionIsGoneTouchesNothing) {
    ads.due = {"Play in"};
    auto transition = std::make_unique<InterstitialTransition>();
    transition->SetCond("Play", true);
    Routine out = transition->CoTransitionOut(0);
    // The routine is stepped by hand as far as the advert, which leaves the close callback with
    // the ads.
    out.Step();
    ASSERT_THAT(Heard::Take(), ElementsAre("advert Play in"));

    // The routine goes before the transition whose member function it runs. The callback outlives
    // both and must not reach into either.
    out = {};
    transition.reset();
    ads.close(false);
    Step(2);
    EXPECT_THAT(Heard::Take(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ScreenChangeTest, AScreenThatEntersBeneathAPopupIsCurtainedUntilThatCloses) {
    Enter("Play");
    Scene::ShowPopup("A");
    Enter("Title");
    EXPECT_FALSE(Clicks("Title"));
    Scene::ClosePopup("A");
    Settle();
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(ScreenChangeTest, APopupThatClosesDuringAChangeDoesNotLetTouchesThrough) {
    Enter("Title");
    Scene::ShowPopup("A");
    Settle();
    // A change of 10 seconds is still running after Settle(), so the closing popup lifts its own
    // curtain while the lock has to hold.
    Scene::SetSceneChangeTime(10);
    Scene::ChangeTo("Play");
    Scene::ClosePopup("A");
    Settle();
    EXPECT_FALSE(Clicks("Title"));
}

TEST_F(ScreenChangeTest, TheBackKeyDoesNotReachTheScreenWhileAPopupCloses) {
    // Enabled before Enter(), whose 1.5 seconds outlast the wait of one second between back
    // presses. The silence below is therefore due to the closing popup, which has had no time to
    // slide out.
    Scene::SetEnableAndroidEscapeEvent(true);
    Enter("Title");
    Scene::ShowPopup("A");
    Settle();
    Scene::ClosePopup("A");
    PressBack();
    EXPECT_THAT(Heard::Take(), testing::Not(testing::Contains("Title escape")));
}

TEST_F(ScreenChangeTest, ABroadcastReachesTheScreenThePopupsFromTheTopAndTheOverlays) {
    EXPECT_FALSE(Scene::SendMessage<IHandlerBase>("OnEscape"));
    Enter("Title");
    Scene::ShowOverlay("Hud");
    Scene::ShowPopup("A");
    Scene::ShowPopup("B");
    Heard::Take();

    EXPECT_TRUE(Scene::SendMessage<IHandlerBase>("OnEscape"));
    EXPECT_THAT(Heard::Take(), ElementsAre("Title escape", "B escape", "A escape", "Hud escape"));
    Scene::SendMessage<IUIOverlay>("OnEscape");
    EXPECT_THAT(Heard::Take(), ElementsAre("Hud escape"));
}

TEST_F(ScreenChangeTest, LookUpsFindTheMemberAroundAnObject) {
    Enter("Title");
    SceneObject& button = Object("Title/button");
    EXPECT_EQ(Scene::FindSceneRoot(button), Scene::CurrentScene());
    EXPECT_EQ(Scene::FindCameraForObject(button), Scene::SceneCamera());
    EXPECT_EQ(Scene::FindCameraForObject(Object("GameScene")), nullptr);
    // The render bound is in world space: the button is 1.8 high and stands at -9, so its top is
    // at -9 + 0.9 = -8.1. The other bound is the collider's, measured from the button itself, with
    // half its depth of 1 as z.
    EXPECT_THAT(Scene::GetRenderBound(button).max, IsNear(Vec3(1.3f, -8.1f, 0)));
    EXPECT_THAT(Scene::GetBound(button).max, IsNear(Vec3(1.3f, 0.9f, 0.5f)));
}

class EngineSceneChangeTest : public SceneStage {
protected:
    EngineSceneChangeTest() {
        // The second scene has members of the same names, so a lookup that still found the old
        // ones would show up in the tests.
        EngineScenes::Register("Other", BuildMembers);
        EngineScenes::Register("Between", [] { SceneObject::Create("waiting"); });
        Enter("Title");
    }

    void ExpectPlayable() {
        EXPECT_FALSE(Scene::IsLocked() || Scene::IsPopupOpen() || IsShown("A"));
        EXPECT_TRUE(Clicks("Play"));
        // The pixel near the corner has the exact backdrop colour of "Play", so no cover is left
        // over it, not even a faint one.
        EXPECT_EQ(Screenshot().At(5, 5), Color32::From(Color::Hex(0x2fc47c)));
        Scene::ShowPopup("A");
        Settle();
        EXPECT_TRUE(Scene::ClosePopup("A"));
    }
};

TEST_F(EngineSceneChangeTest, DropsThePopupsAndEntersTheNewScene) {
    Scene::ShowPopup("A");
    Scene::ShowPopup("B");
    Scene::QueuePopup("C");
    const Ref<SceneObject> oldScreen = Scene::CurrentScene();

    Scene::ChangeEngineScene("Other", "Play", 3);
    EXPECT_EQ(Scene::CurrentPopup(), nullptr);
    Advance(0.9f);
    EXPECT_NEAR(Scene::LoadingProgress(), 0.5f, 0.05f);
    // What was heard so far is dropped, and "Title will leave" still comes afterwards: the old
    // screen starts to leave only after the first part of the loading.
    Heard::Take();
    Advance(3);

    EXPECT_THAT(Heard::Take(), ElementsAre("Title will leave", "Title leave", "Play exchange", "Play enter 3",
                                           "Play did enter"));
    // Queued popups are reported before the open ones, and those from the top down.
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("Deleted_Queue_Popup!_C"),
                                      testing::HasSubstr("UnClosed_Popup!_B_A")));
    EXPECT_EQ(Scene::LoadingProgress(), 1);
    EXPECT_FALSE(oldScreen || EngineScenes::IsLoaded("Main"));
    ExpectPlayable();
}

TEST_F(EngineSceneChangeTest, TheDroppedPopupsTakeNoTouchWhileTheOldSceneStays) {
    Scene::ShowPopup("A");
    Scene::ShowPopup("B");
    Settle();
    ASSERT_TRUE(Clicks("B"));

    // One finger is down on the top popup's button as the popups are dropped, the next comes after.
    Press(ScreenPointOf(Object("B/panel/button")));
    Scene::ChangeEngineScene("Other", "Play");
    Release();
    Step(2);
    EXPECT_THAT(Heard::Take(), testing::Not(testing::Contains("B click")));
    EXPECT_FALSE(Clicks("B"));
    // The old scene and its popup are still there, so the missing clicks are not due to the button
    // being gone.
    EXPECT_TRUE(EngineScenes::IsLoaded("Main") && IsShown("B"));
}

TEST_F(EngineSceneChangeTest, PassesThroughALoadingScene) {
    Scene::ChangeEngineScene("Main", "Play", {}, "Between");
    Advance(1);
    EXPECT_TRUE(IsShown("waiting"));
    // Between the two scenes there is no current screen, as the old one is gone and the new one
    // has not entered.
    EXPECT_EQ(Scene::CurrentScene(), nullptr);
    Advance(3);
    EXPECT_FALSE(IsShown("waiting"));
    EXPECT_THAT(Errors(), IsEmpty());
    ExpectPlayable();
}

TEST_F(EngineSceneChangeTest, ReloadsTheSameSceneInNoTime) {
    Scene::SetSceneChangeTime(0);
    Scene::ChangeEngineScene("Main", "Play");
    Settle();
    EXPECT_THAT(Errors(), IsEmpty());
    ExpectPlayable();
}

TEST_F(EngineSceneChangeTest, AnUnknownSceneLeavesTheOldOneUsable) {
    Scene::ShowPopup("A");
    Scene::ChangeEngineScene("Nowhere", "Play");
    Advance(4);
    EXPECT_EQ(Logged("nextScene IsValid false"), 1);
    // The change of screen still takes place, inside the old engine scene: this clicks "Play", and
    // the popup has been dropped.
    ExpectPlayable();
}

}  // namespace
}  // namespace pinloop
