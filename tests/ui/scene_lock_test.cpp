/*
 * Checks who receives touches and the back key while the game is locked, covered by a popup or
 * resized. The fixture enters "Title" first, so a test starts on a settled screen with no messages
 * waiting. Touches are judged by Clicks() and back presses by AfterBackKey(); both empty the heard
 * messages before they act.
 */
#include "ui/busy/indicator_with_message.h"
#include "ui/scene_stage.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneLockTest : public SceneStage {
protected:
    SceneLockTest() { Enter("Title"); }

    static const IndicatorWithMessage* ShownIndicator() {
        return World::FindComponent<IndicatorWithMessage>();
    }

    Lines AfterBackKey(float secondsLater) {
        Advance(secondsLater);
        Heard::Take();
        PressBack();
        return Heard::Take();
    }
};

TEST_F(SceneLockTest, OneUnlockEndsEveryLock) {
    Scene::Lock();
    EXPECT_EQ(ShownIndicator(), nullptr);
    EXPECT_FALSE(Clicks("Title"));
    // Locks are not counted: this one adds the indicator to a lock that already stands, and the
    // single Unlock() below ends both.
    Scene::Lock("Buying");
    ASSERT_NE(ShownIndicator(), nullptr);
    EXPECT_EQ(ShownIndicator()->Text(), "Buying");
    Scene::Unlock();
    EXPECT_EQ(ShownIndicator(), nullptr);
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(SceneLockTest, UnlockingOverAPopupLeavesTheScreenCurtained) {
    Scene::ShowPopup("A");
    Settle();
    Scene::Lock();
    EXPECT_FALSE(Clicks("A"));
    Scene::Unlock();
    EXPECT_TRUE(Clicks("A"));
    EXPECT_FALSE(Clicks("Title"));
}

TEST_F(SceneLockTest, AnOverlayTakesTouchesOnlyWhileShownAndUnlocked) {
    EXPECT_EQ(Scene::TopOverlayCamera(), nullptr);
    Scene::ShowOverlay("Hud");
    EXPECT_EQ(Scene::TopOverlayCamera(), Scene::GetCamera(&Object("Hud")));
    EXPECT_TRUE(Clicks("Hud"));
    EXPECT_TRUE(Clicks("Title"));
    Scene::Lock();
    EXPECT_FALSE(Clicks("Hud"));
    Scene::Unlock();
    // The Clicks() calls above have already dropped the overlay's entry message, so its leaving is
    // the one line left.
    Scene::CloseOverlay("Hud");
    EXPECT_THAT(Heard::Take(), ElementsAre("Hud leave"));
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(SceneLockTest, ARaisedCurtainFollowsTheWindow) {
    // The lock must come before the resize, or the curtain would be made for the new shape at
    // once. The last click proves that the moved button can be reached without it.
    Scene::Lock();
    backend().SetScreenSize({300, 1000});
    Object("Title/button").transform().SetLocalPosition({0, -18, 0});
    Step(2);
    EXPECT_FALSE(Clicks("Title"));
    Scene::Unlock();
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(SceneLockTest, TheBannerStripSwallowsTouches) {
    Object("Title/button").transform().SetLocalPosition({0, -9.5f, 0});
    Scene::BlockBanner(Scene::SceneCamera());
    EXPECT_FALSE(Clicks("Title"));
    Object("Title/button").transform().SetLocalPosition({0, -8.5f, 0});
    EXPECT_TRUE(Clicks("Title"));
}

TEST_F(SceneLockTest, TheIndicatorSurvivesAnEngineSceneLoad) {
    IndicatorWithMessage::Show("Loading");
    EngineScenes::Load("Main");
    Settle();
    ASSERT_NE(ShownIndicator(), nullptr);
    EXPECT_EQ(ShownIndicator()->Text(), "Loading");
    Enter("Title");
    EXPECT_EQ(ShownIndicator(), nullptr);
}

TEST_F(SceneLockTest, TheBackKeyIsTakenOnceASecondAndNeverWhileLocked) {
    Scene::SetEnableAndroidEscapeEvent(true);
    Scene::SetEnableAndroidEscapeEvent(true);
    // The ignored press does not restart the wait: 0.6 + 0.5 = 1.1 seconds, so the next one
    // counts.
    EXPECT_THAT(AfterBackKey(0.6f), IsEmpty());
    EXPECT_THAT(AfterBackKey(0.5f), ElementsAre("Title escape"));
    EXPECT_THAT(AfterBackKey(0.5f), IsEmpty());

    Scene::Lock();
    // A press under a lock does not use up the second either, since one right after Unlock() is
    // taken.
    EXPECT_THAT(AfterBackKey(1), IsEmpty());
    Scene::Unlock();
    EXPECT_THAT(AfterBackKey(0), ElementsAre("Title escape"));

    Scene::ShowPopup("A");
    EXPECT_THAT(AfterBackKey(1), ElementsAre("A escape"));
    Scene::SetEnableAndroidEscapeEvent(false);
    EXPECT_THAT(AfterBackKey(2), IsEmpty());
}

}  // namespace
}  // namespace pinloop
