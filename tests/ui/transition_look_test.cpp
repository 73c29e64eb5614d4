/*
 * Checks by screenshot what covers a scene while it changes or waits: fades, spotlights, a popup,
 * the busy indicator and the message block. The fixture starts in Title, and the tests move time
 * on and compare two pixels with the bare colour of the scene. A share near 1 means uncovered,
 * near 0 black.
 */
#include "ui/busy/message_block.h"
#include "ui/scene_stage.h"

namespace pinloop {
namespace {

class TransitionLookTest : public SceneStage {
protected:
    static constexpr Color kTitleColor = Color::Hex(0x33246b), kPlayColor = Color::Hex(0x2fc47c);

    TransitionLookTest() { Enter("Title"); }

    // The brightness of two bare spots of the screen, as shares of their brightness when nothing covers them.
    Vec2 CentreAndCorner(Color bare) {
        // Only blue is compared, so a bare colour needs some: Title has 0x6b and Play 0x7c. The
        // centre goes into x, the corner into y.
        const Bitmap shot = Screenshot();
        return Vec2(shot.At(shot.size.x / 2, shot.size.y / 2).ToColor().b, shot.At(2, 2).ToColor().b) /
               bare.b;
    }
};

TEST_F(TransitionLookTest, TheFadePassesThroughBlack) {
    Scene::ChangeTo("Play");
    Advance(0.15f);
    SaveScreenshot("transition_Fade");
    EXPECT_THAT(CentreAndCorner(kTitleColor), IsNear(Vec2(0.5f), 0.1f));
    ASSERT_TRUE(StepUntil([] { return IsShown("Play"); }));
    // Play already counts as shown while the screen is still black.
    EXPECT_THAT(CentreAndCorner(kPlayColor), IsNear(Vec2(0), 0.12f));
    Settle();
    EXPECT_THAT(CentreAndCorner(kPlayColor), IsNear(Vec2(1)));
}

TEST_F(TransitionLookTest, EachSpotlightClosesOnTheCentreAndOpensAgain) {
    for (const std::string name : {"Custom", "HexagonSpotlight", "StarSpotlight", "Spotlight"}) {
        SCOPED_TRACE(name);
        Scene::SetTransitionName(name);
        // Title changes to itself, so one bare colour serves throughout.
        Scene::ChangeTo("Title");
        EXPECT_THAT(CentreAndCorner(kTitleColor), IsNear(Vec2(1, 1)));
        Advance(0.33f);
        SaveScreenshot("transition_" + name);
        // The closing hole still shows the centre when the corner is dark already.
        EXPECT_THAT(CentreAndCorner(kTitleColor), IsNear(Vec2(1, 0)));
        Advance(0.3f);
        EXPECT_THAT(CentreAndCorner(kTitleColor), IsNear(Vec2(0, 0)));
        Settle();
        EXPECT_FALSE(IsShown("spotlightTransition"));
    }
}

TEST_F(TransitionLookTest, APopupSlidesInUnderTheBusyIndicator) {
    Scene::ShowPopup("B");
    Step(4);
    SaveScreenshot("popup_sliding");
    EXPECT_LT(Object("B/panel").transform().position().y, -3);
    Settle();
    Scene::Lock(true);
    Step(10);
    SaveScreenshot("busy_indicator");
    EXPECT_LT(CentreAndCorner(kTitleColor).y, 0.6f);
}

TEST_F(TransitionLookTest, AMessageBlockCanBeShownAgainWhileItFadesOut) {
    MessageBlock& block = MessageBlock::Create();
    block.SetText("Please wait");
    block.Show(*Scene::SceneCamera());
    Settle();
    block.Hide();
    Step(5);
    // Show comes soon after Hide, before anything settles. Ending within 0.02 of half brightness
    // rules out a block left faded or dimmed twice.
    block.Show(*Scene::SceneCamera());
    Settle();
    SaveScreenshot("message_block");
    EXPECT_NEAR(CentreAndCorner(kTitleColor).y, 0.5f, 0.02f);
    const Vec3 angles = block.circle->transform().localEulerAngles();
    Step();
    EXPECT_GT(block.circle->transform().localEulerAngles().z, angles.z);

    block.Hide();
    Settle();
    EXPECT_FALSE(block.object().activeSelf());
}

}  // namespace
}  // namespace pinloop
