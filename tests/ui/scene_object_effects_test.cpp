/*
 * Runs the fades, blinks, moves and text helpers on one small sprite and compares the state they
 * leave behind. An effect is started, Advance() lets more time pass than it needs, and then the
 * colour, position or scale is read. The sprite hangs under a parent that has no sprite of its
 * own, which serves both as a moved origin and as an object with nothing to fade.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"
#include "ui/effects/mesh_gradient.h"
#include "ui/effects/scene_object_ext2.h"
#include "ui/text/text_mesh_ext.h"

namespace pinloop {
namespace {

using Effects = SceneObjectExt2;

class SceneObjectEffectsTest : public GameTest {
protected:
    SceneObjectEffectsTest() {
        sprite.SetSize({1, 1});
        parent.transform().SetLocalPosition({10, 20, 30});
    }

    // The order of these three matters, since each is made from the one before.
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& go = parent.AddChild("go", {1, 2, 3});
    Sprite& sprite = go.AddComponent<Sprite>();
};

TEST_F(SceneObjectEffectsTest, FadesShowAndHideTheObject) {
    int calls = 0;
    Effects::FadeOut(go, 0.5f, false, [&] { ++calls; });
    Advance(1);
    EXPECT_TRUE(go.activeSelf() && !sprite.enabled());
    EXPECT_EQ(calls, 1);

    // The object is switched off by hand to show that FadeIn() activates it again as well as
    // enabling its sprite.
    go.SetActive(false);
    Effects::FadeIn(go, 0.5f, 0.5f);
    Advance(1);
    EXPECT_TRUE(go.activeSelf() && sprite.enabled());
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    EXPECT_FALSE(Effects::FadeIn(parent, 1, 1));
}

TEST_F(SceneObjectEffectsTest, RecursiveFadesReachTheDescendantsOfABareObject) {
    int calls = 0;
    Effects::FadeInRecursively(parent, 0.5f, 0.8f, [&] { ++calls; });
    // The alpha is already 0 before a frame has passed, so the object does not flash at its old
    // strength.
    EXPECT_EQ(sprite.color.a, 0);
    Advance(1);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f);
    Effects::FadeOutRecursively(parent, 0.5f, true, [&] { ++calls; });
    Advance(1);
    EXPECT_EQ(sprite.color.a, 0);
    EXPECT_FALSE(parent.activeSelf());
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneObjectEffectsTest, BlinksEndWhenCountedOutOrStopped) {
    Effects::Blink(go, 0.3f);
    // This takes over from the endless blink above. Its third blink runs from 2 to 3 seconds and
    // peaks half way, so 2.5 seconds gives 0.8 and 3.5 seconds gives 0.
    Effects::Blink2(go, 3, 1, 0.8f);
    Advance(2.5f);
    EXPECT_NEAR(sprite.color.a, 0.8f, 0.02f);
    Advance(1);
    EXPECT_EQ(sprite.color.a, 0);

    Effects::Blink(go, 0.3f);
    Advance(1);
    EXPECT_TRUE(Effects::StopBlink(go));
    Advance(0.1f);
    EXPECT_EQ(sprite.color, Colors::kWhite);
    EXPECT_FALSE(Effects::StopBlink(parent));
}

TEST_F(SceneObjectEffectsTest, MovesEndWhereTheyShouldUnderAMovedParent) {
    // The ends are local positions, with the parent at (10, 20, 30). The Abs moves set a
    // coordinate, so x becomes 5, while SlideX adds to it: 1 + 5 = 6, whatever the overshoot on
    // the way. Bounce returns to its start.
    const std::pair<Action, Vec3> cases[] = {
        {[&] { Effects::SlideXAbs(go, 5, 0.5f, Ease::Linear, 0); }, {5, 2, 3}},
        {[&] { Effects::SlideYAbs(go, 5, 0.5f, Ease::Linear, 0); }, {1, 5, 3}},
        {[&] { Effects::SlideX(go, 5, 0.5f, Ease::OutBack, 2); }, {6, 2, 3}},
        {[&] {
             Effects::Slide2(go, {1, 1}, 0.5f, Ease::Linear, 0);
         },
         {2, 3, 3}},
        {[&] { Effects::SlideXYElastic(go, 1, -1, 0.5f, 1, 0.2f); }, {2, 1, 3}},
        {[&] { Effects::Bounce(go, 4, 2, 0.4f); }, {1, 2, 3}},
    };
    for (const auto& [start, end] : cases) {
        go.transform().SetLocalPosition({1, 2, 3});
        start();
        Advance(1);
        EXPECT_THAT(go.transform().localPosition(), IsNear(end));
    }
}

TEST_F(SceneObjectEffectsTest, PopRotateSwellsTurnsClockwiseAndSettles) {
    Effects::PopRotate(go);
    Advance(0.7f);
    EXPECT_THAT(go.transform().localScale(), IsNear(Vec3(1.2f)));
    EXPECT_NEAR(go.transform().localEulerAngles().z, -180, 7);
    Advance(0.9f);
    EXPECT_THAT(go.transform().localScale(), IsNear(Vec3(1)));
}

TEST_F(SceneObjectEffectsTest, PositionFromBottomRestsTheLowerEdge) {
    SceneObject& camera = SceneObject::Create("camera");
    camera.tag = Camera::kMainTag;
    camera.AddComponent<Camera>();
    Effects::PositionFromBottom(go, 96);
    // The lower edge rests at -4 and the sprite is 1 high, so its centre is at -4 + 0.5 = -3.5.
    // That goes in as the local y, without regard to the parent's 20; x and z stay.
    EXPECT_THAT(go.transform().localPosition(), IsNear(Vec3(1, -3.5f, 3)));
}

TEST_F(SceneObjectEffectsTest, AGradientSpansItsMeshAndSurvivesAFlatOne) {
    const auto& gradient = go.AddComponent<MeshGradient>();
    Mesh mesh;
    mesh.vertices = {{0, 50, 0}, {0, 0, 0}, {0, 100, 0}};
    gradient.ModifyMesh(mesh);
    EXPECT_THAT(mesh.colors,
                testing::ElementsAre(Color{0.5f, 0.5f, 0.5f, 1}, Colors::kBlack, Colors::kWhite));
    // A mesh without height would make the gradient divide by zero. Both vertices turn white, and
    // the colour list shrinks from three to two.
    mesh.vertices = {{0, 7, 0}, {1, 7, 0}};
    gradient.ModifyMesh(mesh);
    EXPECT_THAT(mesh.colors, testing::ElementsAre(Colors::kWhite, Colors::kWhite));
}

TEST_F(SceneObjectEffectsTest, AWrappedValueWritesOnlyItsChangesAndLongTextsShrink) {
    auto& mesh = parent.AddComponent<TextMesh>();
    TextWrap<int> coins(mesh, 5);
    EXPECT_EQ(mesh.text(), "5");
    coins.SetCustomConverter([](int count) { return "₩ " + std::to_string(count); });
    // An equal value is not written, so the new converter shows only from the next change on.
    coins.SetValue(5);
    EXPECT_EQ(mesh.text(), "5");
    coins.SetValue(1200);
    EXPECT_EQ(mesh.text(), "₩ 1200");

    // The text has 6 characters, so a limit of 3 gives 3 / 6 = 0.5. The won sign counts as one,
    // though it takes three bytes. The second call returns to 1, so the scale is not built on the
    // previous one.
    TextSetScaleExt::SetTextScale(mesh, 3);
    EXPECT_THAT(parent.transform().localScale(), IsNear(Vec3(0.5f)));
    TextSetScaleExt::SetTextScale(mesh, 6);
    EXPECT_THAT(parent.transform().localScale(), IsNear(Vec3(1)));
}

}  // namespace
}  // namespace pinloop
