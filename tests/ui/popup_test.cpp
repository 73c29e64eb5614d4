/*
 * Exercises the popup stack of a scene: showing, queueing, closing, refusing, adverts and the
 * sliding panel. Popups and callbacks leave notes in Heard, whose order is the main evidence;
 * clicks show which layer takes touches, and camera depths show the level a popup stands on.
 * Showing and closing take several frames, so a test must settle before it looks at the result, or
 * skip settling on purpose to act in the middle of a move.
 */
#include "foundation/tasks/task_manager.h"
#include "ui/scene_stage.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public SceneStage {
protected:
    PopupTest() { Enter("Title"); }

    static Scene::PopupCallback NoteResult(const std::string& popup) {
        // The name is captured by value, since the callback runs long after the caller's string
        // may have gone.
        return [popup](const Any& result) { Heard::Note(popup + " gave " + ToText(result)); };
    }

    void Open(const std::string& popup) {
        Scene::ShowPopup(popup, {}, NoteResult(popup));
        Settle();
    }

    void Close(const std::string& popup, const Any& result = 0) {
        // Drops the earlier notes, so that the next Take holds only what this closing caused.
        Heard::Take();
        EXPECT_TRUE(Scene::ClosePopup(popup, result));
        Settle();
    }

    static float Depth(const std::string& member) { return Scene::GetCamera(&Object(member))->depth; }
    static PopupAnimation& AnimationOf(const std::string& popup) {
        return *Object("PopupWnd").Find(popup)->GetComponent<PopupAnimation>();
    }
};

TEST_F(PopupTest, OnlyTheTopOfTheStackTakesTouches) {
    Scene::ShowOverlay("Hud");
    Open("A");
    Open("B");
    // Each popup stands one above the layer below it, and closing it gives the touches back to the
    // one beneath.
    EXPECT_EQ(Depth("A"), Depth("Hud") + 1);
    EXPECT_EQ(Depth("B"), Depth("A") + 1);
    EXPECT_FALSE(Clicks("Title") || Clicks("Hud") || Clicks("A"));
    EXPECT_TRUE(Clicks("B"));

    Close("B", 5);
    EXPECT_THAT(Heard::Take(), ElementsAre("B will leave", "B leave", "B gave 5"));
    EXPECT_FALSE(Clicks("Title"));
    EXPECT_TRUE(Clicks("A"));
    Close("A");
    EXPECT_TRUE(Clicks("Title") && Clicks("Hud"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PopupTest, QueuedPopupsTakeTheLevelInTurn) {
    Scene::QueuePopup("A", 1, NoteResult("A"));
    Scene::QueuePopup("B", 2, NoteResult("B"));
    Scene::QueuePopup("C", 3, NoteResult("C"));
    Settle();
    EXPECT_THAT(Heard::Take(), ElementsAre("A exchange", "A enter 1", "A did enter"));
    const float level = Depth("A");

    Close("A", 10);
    // A's result is delivered before B begins to enter. B then gets the depth A had, so queued
    // popups replace one another where shown ones stack.
    EXPECT_THAT(Heard::Take(), ElementsAre("A will leave", "A leave", "A gave 10", "B exchange", "B enter 2",
                                           "B did enter"));
    EXPECT_EQ(Depth("B"), level);
    EXPECT_FALSE(Clicks("Title"));
    Close("B");
    Close("C", 30);
    EXPECT_EQ(Heard::Take().back(), "C gave 30");
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(PopupTest, APopupOpenedByACloseCallbackComesBeforeTheQueuedOne) {
    // The callback runs before the queue is served, so C takes the free level although B was
    // waiting first. B follows once C has closed.
    Scene::ShowPopup("A", {}, [](const Any&) { Scene::ShowPopup("C"); });
    Scene::QueuePopup("B");
    Settle();
    const float level = Depth("A");
    Close("A");
    EXPECT_FALSE(IsShown("B"));
    EXPECT_EQ(Depth("C"), level);
    Close("C");
    EXPECT_EQ(Depth("B"), level);
    EXPECT_TRUE(Clicks("B"));
}

TEST_F(PopupTest, RefusesToCloseWhileOneMovesAndToOpenOneTwice) {
    EXPECT_FALSE(Scene::ClosePopup("A"));
    Open("A");
    EXPECT_FALSE(Scene::ShowPopup("A"));
    Scene::ShowPopup("B");
    // Nothing has settled since B was shown, so this meets B while it opens. The refusal for A
    // further down comes while B is closing, which shows that one moving popup blocks the others
    // as well.
    EXPECT_FALSE(Scene::ClosePopup("B"));
    Settle();
    EXPECT_TRUE(Scene::ClosePopup("B"));
    EXPECT_FALSE(Scene::ClosePopup("A"));
    // One message for each refusal: A opened twice, B closed while opening, and A closed while B
    // is closing.
    for (const char* text : {"'A'_popup_aleady_shown.", "popup is showing.", "popup is closing."}) {
        EXPECT_EQ(Logged(text), 1) << text;
    }
}

TEST_F(PopupTest, APopupMadeLaterIsRegisteredOnce) {
    SceneObject& late = Member::Add<NotingPopup>("Late").object();
    // Registering hides the newcomer until it is shown. The second attempt has to be refused
    // without hiding it again, as it is on screen by then.
    EXPECT_TRUE(Scene::RegistPopup(late));
    EXPECT_FALSE(IsShown("Late"));
    EXPECT_TRUE(Scene::ShowPopup("Late"));
    EXPECT_FALSE(Scene::RegistPopup(late));
    EXPECT_TRUE(IsShown("Late"));
}

TEST_F(PopupTest, ReopensAPopupThatIsStillClosing) {
    Open("A");
    // No settling here, so the popup is opened again in the middle of its closing move and must
    // end up open and on top.
    Scene::ClosePopup("A");
    Open("A");
    EXPECT_TRUE(Clicks("A"));
    EXPECT_FALSE(Clicks("Title"));
}

TEST_F(PopupTest, WaitsForAnAdvertAndThenSkipsTheAnimation) {
    ads.due = {"A in", "A out"};
    Open("A");
    // Open has settled already, yet A has not entered: the popup waits for the advert to close,
    // however long that takes.
    EXPECT_THAT(Heard::Take(), ElementsAre("advert A in"));
    ads.close(true);
    // No frame passes between the advert's end and this check, so the whole entry must happen at
    // once, without the slide.
    EXPECT_THAT(Heard::Take(), ElementsAre("A exchange", "A enter", "A did enter"));
    Close("A");
    EXPECT_THAT(Heard::Take(), ElementsAre("advert A out"));
    ads.close(false);
    EXPECT_THAT(Heard::Take(), ElementsAre("A will leave", "A leave", "A gave 0"));

    ads.rich = true;
    Open("A");
    // With ads.rich set, no advert is noted ahead of the popup's own entry.
    EXPECT_EQ(Heard::Take().front(), "A exchange");
}

TEST_F(PopupTest, ThePanelTravelsTheHeightOfTheViewAsItIsNow) {
    const std::pair<DIRECTION, Vec3> cases[] = {{DIRECTION::UP, {0, 1, 0}},
                                                {DIRECTION::DOWN, {0, -1, 0}},
                                                {DIRECTION::LEFT, {-1, 0, 0}},
                                                {DIRECTION::RIGHT, {1, 0, 0}},
                                                {DIRECTION::NONE, {0, 0, 0}}};
    // The window changes after the scene was entered, so a height remembered from then would give
    // the wrong distance.
    backend().SetScreenSize({400, 1000});
    Step();
    constexpr float kViewHeight = 30;
    PopupAnimation& animation = AnimationOf("A");
    const Transform& panel = animation.target->transform();
    for (const auto& [direction, heading] : cases) {
        animation.showDirection = animation.closeDirection = direction;
        Scene::ShowPopup("A");
        // For UP the panel starts at (0, -30, 0), rests at zero and leaves to (0, 30, 0). Sideways
        // moves use the view's height too, not its width, and NONE stays at zero throughout.
        EXPECT_THAT(panel.localPosition(), IsNear(-heading * kViewHeight));
        Settle();
        EXPECT_THAT(panel.localPosition(), IsNear(Vec3(0)));
        Close("A");
        EXPECT_THAT(panel.localPosition(), IsNear(heading * kViewHeight));
    }
}

TEST_F(PopupTest, ARoutineEndsWhenANewerMoveReplacesItsOwn) {
    PopupAnimation& animation = AnimationOf("A");
    const RoutineHandle show = TaskManager::StartRoutine(animation.CoShowAnimation());
    const RoutineHandle hide = TaskManager::StartRoutine(animation.CoHideAnimation());
    // Each move replaces the one before it, so neither routine sees its own move finish. Both must
    // notice this and end within a few frames instead of waiting forever.
    animation.AnimateShow();
    Step(4);
    EXPECT_TRUE(show.isDone() && hide.isDone());
}

}  // namespace
}  // namespace pinloop
