/*
 * Checks how the layout follows the screen: the observer's answer to a requested or actual turn,
 * and the height at which banner anchors rest. Both fixtures enter the Title scene first, then
 * change the simulated window and step frames so that the components can react. A request and the
 * window's real size are separate inputs here, which lets a test hold one back while the other
 * changes.
 */
#include "foundation/tools/zt_tool.h"
#include "ui/layout/banner_anchor.h"
#include "ui/orientation/orientation_observer.h"
#include "ui/scene_stage.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrientationTest : public SceneStage {
protected:
    OrientationTest() {
        Enter("Title");
        // A phone that may turn.
        Settings::Set("device.rotationLock", false);
        camera.object().tag = Camera::kMainTag;
        camera.object().AddComponent<OrientationObserver>();
        Step(3);
    }

    // Changes only the window and asks for no orientation, so a test decides when a requested turn
    // really happens.
    void TurnToLandscape() { backend().windowState.screenSize = {960, 540}; }

    // Initialized before the constructor body, so the camera exists before the scene is entered.
    SpriteCamera& camera = SceneObject::Create("main").AddComponent<SpriteCamera>();
};

TEST_F(OrientationTest, AnnouncesATurnOneFrameAfterTheScreenHasTurned) {
    EXPECT_EQ(camera.nativeResolution, Vec2(640, 960));
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Step(5);
    // LandscapeRight was asked for, but the observer reports LandscapeLeft. The resolution is
    // swapped already, although the window is still upright.
    EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(camera.nativeResolution, Vec2(960, 640));
    TurnToLandscape();
    Step();
    // This also covers the five frames before the turn: the request alone announces nothing, nor
    // does the first frame in the new size.
    EXPECT_THAT(Heard::Take(), IsEmpty());
    Step();
    EXPECT_THAT(Heard::Take(), ElementsAre("Title turned"));
}

TEST_F(OrientationTest, TheDeviceLockHoldsPortraitAgainstTheGame) {
    TurnToLandscape();
    Step();
    EXPECT_FALSE(OrientationObserver::IsPortrate());

    Settings::Set("device.rotationLock", true);
    backend().windowState.focused = false;
    Step();
    // The game lifts its own lock, yet the device setting has to win: observer and screen both end
    // on Portrait with the window still 960 wide.
    OrientationObserver::OrientationLock(false);
    Step();
    EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

class BannerAnchorTest : public SceneStage {
protected:
    BannerAnchorTest() { Enter("Title"); }

    static SceneObject& AddAnchor(float millimeters) {
        SceneObject& object = Scene::CurrentScene()->AddChild("anchor");
        object.AddComponent<BannerAnchor>(millimeters);
        return object;
    }

    static float PixelsAboveBottom(const SceneObject& object) { return ScreenPointOf(object).y; }
};

TEST_F(BannerAnchorTest, RestsOnTheBottomEdgeAtAnyWindowSize) {
    const SceneObject& anchor = AddAnchor(2);
    // The distance is compared in millimeters, because the same 2 mm may be a different number of
    // pixels in each window.
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(400, 1000)}) {
        backend().SetScreenSize(size);
        Step(2);
        EXPECT_NEAR(ZTTool::ConvertPixelToMillimeter(Scene::SceneCamera(), PixelsAboveBottom(anchor)), 2,
                    0.01f);
    }
}

TEST_F(BannerAnchorTest, AnotherAnchorWatchesTheAdsWhenTheFirstHasGone) {
    BannerAnchor::SetUseCheckBannerAnchorAutomatically(true);
    SceneObject& first = AddAnchor(0);
    const SceneObject& second = AddAnchor(0);
    Step(2);
    // The first anchor goes before the banner starts, so the second has to take over the watch.
    // Its own offset is 0, so the whole 96 pixels come from the banner.
    first.Destroy();
    ads.running = true;
    Advance(1.1f);
    EXPECT_NEAR(PixelsAboveBottom(second), 96, 0.1f);
}

}  // namespace
}  // namespace pinloop
