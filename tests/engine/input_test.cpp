/*
 * Sends made-up finger, key and text events through the test back-end and checks what the game
 * makes of them. The first half records touches as short texts, frame by frame, and shoots rays
 * from a camera at colliders. The second half builds controls on a canvas and taps, drags and
 * types at the screen points where they appear.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/system_sheet.h"
#include "probe.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using Kind = FingerEvent::Kind;
using testing::ElementsAre;

// Writes down every touch of every frame as its phase and x, such as "began 1", so that a test can
// compare the whole course of a touch at once.
class InputTest : public GameTest {
protected:
    InputTest() {
        SceneObject::Create("listener").AddComponent<Probe>().onUpdate = [this] {
            // Indexed by the value of the touch's phase, so the order here must follow that of the
            // enum.
            constexpr const char* kPhases[] = {"began", "moved", "rests", "ended", "cancelled"};
            for (const Touch& touch : Input::Touches()) {
                seen.push_back(
                    fmt::format("{} {}", kPhases[static_cast<int>(touch.phase)], touch.position.x));
            }
        };
    }

    void Send(Kind kind, float x, int finger = 0) { backend().Send(FingerEvent{kind, finger, {x, 0}}); }

    std::vector<std::string> seen;
};

TEST_F(InputTest, WhatArrivesInOneFrameIsDealtOutWithoutLoss) {
    for (const auto& [kind, x] : {std::pair(Kind::Press, 1),
                                  {Kind::Move, 2},
                                  {Kind::Move, 3},
                                  {Kind::Release, 4},
                                  {Kind::Press, 5},
                                  {Kind::Release, 5}}) {
        Send(kind, static_cast<float>(x));
    }
    // Seven frames are more than the five entries expected, so a leftover event would show. The
    // moves to 2 and 3 merge with the release at 4 into "moved 4", while the second press waits
    // for the first touch to end.
    Step(7);
    EXPECT_THAT(seen, ElementsAre("began 1", "moved 4", "ended 4", "began 5", "ended 5"));
}

TEST_F(InputTest, PausingOrLosingTheFocusEndsTheTouch) {
    Press({1, 0});
    LeaveAndReturn();
    // The touch was already cancelled by the pause, so its release must add no entry.
    Release();
    Press({2, 0});
    backend().windowState.focused = false;
    Step(2);
    EXPECT_THAT(seen, ElementsAre("began 1", "cancelled 1", "began 2", "cancelled 2"));
}

TEST_F(InputTest, ASecondFingerIsIgnoredWithoutMultiTouch) {
    Input::SetMultiTouchEnabled(false);
    Press({1, 0});
    Press({2, 0}, 1);
    Release(1);
    // The second finger's press and release each take a frame, in which the first finger just
    // rests.
    EXPECT_THAT(seen, ElementsAre("began 1", "rests 1", "rests 1"));
}

TEST_F(InputTest, ARayMeetsTheNearestColliderOfWhatItsCameraShows) {
    SceneObject& screen = SceneObject::Create("screen");
    auto& camera = screen.AddChild("cam", {0, 0, -50}).AddComponent<SpriteCamera>();
    camera.scope = screen;
    // Turned by 90 degrees, the box is 1 wide and 4 high, and it stands behind the ball.
    screen.AddChild("box", {0, 0, 2}).AddComponent<BoxCollider>(Vec3(4, 1, 1)).transform().SetLocalAngle(90);
    screen.AddChild("ball").AddComponent<SphereCollider>(1);
    // Big enough to be hit by every ray here, but outside the camera's scope.
    SceneObject::Create("elsewhere").AddComponent<BoxCollider>(Vec3(50));

    const auto hitsAt = [&](float x, float y) {
        std::string names;
        for (const RaycastHit& hit : Physics::RaycastAll(camera, camera.WorldToScreenPoint({x, y, 0}))) {
            names += hit.collider->name();
        }
        return names;
    };
    EXPECT_EQ(hitsAt(0, 0), "ballbox");
    // 1.9 is beyond the ball's radius of 1 but within the box's half height of 2. The next point
    // misses both: it is 1.13 from the ball's middle and 0.8 from the box's, whose half width is
    // 0.5.
    EXPECT_EQ(hitsAt(0, 1.9f), "box");
    EXPECT_EQ(hitsAt(0.8f, 0.8f), "");
    // From z = -50 a ray of 48 ends at z = -2, short of the ball's front at z = -1.
    EXPECT_FALSE(Physics::Raycast(camera, camera.WorldToScreenPoint({0, 0, 0}), 48));
    screen.AddComponent<ClipRegion>(Rect::FromSize({2, 2}));
    EXPECT_EQ(hitsAt(0, 1.9f), "");
}

class CanvasTest : public GameTest {
protected:
    template <class Control>
    Control& Add(SceneObject& parent, std::string name, Vec2 position) {
        SceneObject& object =
            RectTransform::Add(parent, std::move(name), position, {200, 100}, Pivot::kTop).object();
        object.AddComponent<canvas::Image>();
        return object.AddComponent<Control>();
    }

    SceneObject& root = Canvas::AddTo(SceneObject::Create("canvas")).object();
    int clicks = 0;
};

TEST_F(CanvasTest, AButtonClicksOnlyWhenReleasedOverItAndUncovered) {
    auto& button = Add<canvas::Button>(root, "button", {0, -100});
    button.onClick.Add(button, [this] { ++clicks; });
    backend().SetScreenSize({1080, 2400});
    const Vec2 point = ScreenPointOf(button.object());
    // The button's middle is 100 + 50 = 150 canvas units below the top, and each unit is 1.125
    // pixels on this screen. Screen points count from the bottom.
    EXPECT_THAT(point, IsNear(Vec2(540, 2400 - 150 * 1.125f), 0.1f));
    Tap(point);
    EXPECT_EQ(clicks, 1);

    // Three ways to miss a click: a release elsewhere, a disabled button, and a sheet on top. The
    // count must stay at 1.
    Drag(point, {5, 5});
    button.SetInteractable(false);
    Tap(point);
    button.SetInteractable(true);
    SceneObject& sheet = Canvas::AddTo(SceneObject::Create("sheet")).object();
    sheet.AddComponent<SystemSheet>();
    Step();
    Tap(point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ADragThatTheParentTakesCancelsTheClick) {
    auto& list = Add<canvas::EventTrigger>(root, "list", {0, -400});
    Vec2 dragged(0);
    // Listening to drags is what lets the list take the gesture away from the toggle inside it.
    list.On(PointerEventType::Drag).Add(list, [&](const PointerEvent& event) { dragged += event.delta; });
    auto& toggle = Add<canvas::Toggle>(list.object(), "toggle", {0, 0});
    const Vec2 point = ScreenPointOf(toggle.object());
    Drag(point, point + Vec2(40, 0), 2);
    EXPECT_THAT(dragged, IsNear(Vec2(40, 0)));
    EXPECT_FALSE(toggle.isOn());
    Tap(point);
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(CanvasTest, AFieldTakesTypingWhileSelected) {
    auto& field = Add<canvas::InputField>(root, "field", {0, 0});
    // No field is selected yet, so this text must go nowhere, not wait for the tap.
    backend().Send(TextEvent{"lost"});
    Tap(field.object());
    backend().Send(TextEvent{"a한글"});
    Step();
    PressKey(Key::Backspace);
    // Backspace takes a whole character, although a Korean one is three bytes long in UTF-8.
    EXPECT_EQ(field.text(), "a한");
}

}  // namespace
}  // namespace pinloop
