/*
 * Checks how layout components adapt to window shapes that differ from the design. The window size
 * or the unsafe margins are set first, then the camera and the object are made, and the resulting
 * position, scale or bounds are compared with numbers worked out from the view. The anchors and
 * the safe area act as soon as they are added, so their inputs must be ready by then; a stretcher
 * needs one step.
 */
#include "engine/render/sprite.h"
#include "support/game_test.h"
#include "ui/layout/gui_anchor2.h"
#include "ui/layout/safe_area_control.h"
#include "ui/layout/stretcher.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

using ScreenFitTest = GameTest;

TEST_F(ScreenFitTest, AnAnchorCorrectsForTheScreensShape) {
    using enum GUIAnchor2::eScaleType;
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The anchors below are given no camera, so they depend on finding the main one by its tag.
    camera.object().tag = Camera::kMainTag;
    camera.orthographicSize = 6;
    const struct {
        Vec2i screen;
        GUIAnchor2::Anchor anchor;
        GUIAnchor2::eScaleType scaleType;
        Vec2 position, scale;
    } cases[] = {
        {{900, 500}, {.right = true, .top = true}, HORIZON, {2.8f, 2}, {1.2f, 1}},
        {{900, 500}, {.left = true, .right = true}, ALL, {1.2f, 2}, {1.2f, 1.2f}},
        {{400, 800}, {.left = true}, NONE, {2, 2}, {1, 1}},
        {{400, 900}, {.bottom = true}, ORTH_HORIZON, {1, -1}, {1, 1.5f}},
        {{400, 900}, {.top = true, .bottom = true}, ORTH_ALL, {1, 3}, {1.5f, 1.5f}},
        // Wider than the design, of the design's shape, and out of range.
        {{600, 800}, {.top = true}, ORTH_ALL, {1, 2}, {1, 1}},
        {{600, 900}, {.left = true}, ALL, {1, 2}, {1, 1}},
        {{1000, 500}, {.left = true}, ALL, {1, 2}, {1, 1}},
    };
    for (const auto& c : cases) {
        backend().SetScreenSize(c.screen);
        // The fields are filled inside the callback because the result is read right after
        // Build(), without a step.
        const SceneObject& anchored = SceneObject::Build("anchored", nullptr, [&](SceneObject& object) {
            object.transform().SetLocalPosition({1, 2, 0});
            auto& anchor = object.AddComponent<GUIAnchor2>();
            anchor.anchor = c.anchor;
            anchor.scale = c.scaleType;
        });
        EXPECT_THAT(Vec2(anchored.transform().position()), IsNear(c.position)) << &c - cases;
        EXPECT_THAT(Vec2(anchored.transform().localScale()), IsNear(c.scale)) << &c - cases;
    }
}

TEST_F(ScreenFitTest, AnchoredObjectsKeepTheirDistanceFromTheSidesOfANarrowScreen) {
    backend().SetScreenSize({450, 900});
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.transform().SetLocalPosition({0, 0, -50});
    camera.orthographicSize = 6;
    const auto addAnchored = [&](Vec2 at, Vec2 size, GUIAnchor2::Anchor sides, GUIAnchor2::eScaleType scale) {
        const SceneObject& anchored = SceneObject::Build("anchored", nullptr, [&](SceneObject& object) {
            object.transform().SetLocalPosition({at, 0});
            object.AddComponent<SlicedSprite>("ui/rounded").SetSize(size);
            auto& anchor = object.AddComponent<GUIAnchor2>();
            anchor.viewCamera = camera;
            anchor.anchor = sides;
            anchor.scale = scale;
        });
        return anchored.GetComponent<Sprite>()->bounds();
    };
    // The design is 8 units wide, and this view 6.
    using enum GUIAnchor2::eScaleType;
    // The object's left side is at -3.75, which is 0.25 from the design's edge at -4. The view
    // ends at -3, so the side has to come to -2.75. The right side mirrors this, and the wide bar
    // shrinks by 6 / 8.
    EXPECT_NEAR(addAnchored({-3.25f, 2}, {1, 1}, {.left = true}, NONE).min.x, -2.75f, 1e-3);
    EXPECT_NEAR(addAnchored({3.25f, 2}, {1, 1}, {.right = true}, NONE).max.x, 2.75f, 1e-3);
    EXPECT_NEAR(addAnchored({0, -2}, {8, 1}, {.left = true, .right = true}, HORIZON).size().x, 6, 1e-3);
    SaveScreenshot("anchors");
}

TEST_F(ScreenFitTest, AStretcherSetsTheDimensionsOfASlicedSprite) {
    using enum Stretcher::STRETCH_SIDE;
    using enum SpriteCamera::AutoScale;
    backend().SetScreenSize({1080, 2160});
    auto& camera = SceneObject::Create("Camera").AddComponent<SpriteCamera>();
    camera.nativeResolution = {640, 1136};
    const struct {
        SpriteCamera::AutoScale mode;
        Stretcher::STRETCH_SIDE side;
        bool rateMaintain;
        Vec2 dimensions;
    } cases[] = {
        {FitHeight, BOTH, true, {568, 1136}},      {FitHeight, HORIZONTAL, true, {568, 284}},
        {FitHeight, VIRTICAL, false, {100, 1136}}, {FitWidth, HORIZONTAL, false, {640, 50}},
        {FitWidth, VIRTICAL, true, {100, 1280}},   {FitWidth, VIRTICAL, false, {100, 50}},
        {FitVisible, BOTH, true, {100, 50}},
    };
    for (const auto& c : cases) {
        camera.autoScale = c.mode;
        auto& sprite = SceneObject::Create("panel").AddComponent<SlicedSprite>();
        sprite.SetDimensions({100, 50});
        auto& stretcher = sprite.object().AddComponent<Stretcher>();
        stretcher.cam = camera;
        stretcher.side = c.side;
        stretcher.rateMaintain = c.rateMaintain;
        Step();
        EXPECT_THAT(sprite.dimensions(), IsNear(c.dimensions)) << &c - cases;
    }
}

TEST_F(ScreenFitTest, AStretcherScalesAnythingElseToTheView) {
    auto& camera = SceneObject::Create("Camera").AddComponent<SpriteCamera>();
    Mesh quad;
    quad.AddQuad(Rect::FromSize({2, 3}));
    const std::vector<Renderer*> renderers{&SceneObject::Create("mesh").AddComponent<MeshRenderer>(quad),
                                           &SceneObject::Create("sprite").AddComponent<Sprite>("ui/glow")};
    for (const Renderer* renderer : renderers) {
        // The odd starting scale must not find its way into the result, which has to match the
        // view exactly.
        renderer->transform().SetLocalScale(Vec3(5));
        renderer->object().AddComponent<Stretcher>().cam = camera;
        Step();
        EXPECT_THAT(Vec2(renderer->bounds().size()), IsNear(camera.screenExtents().size()));
    }
    renderers.front()->color = Colors::kBlue;
    SaveScreenshot("stretched");
}

TEST_F(ScreenFitTest, TheSafeAreaPushesInwardsUnlessABannerCoversIt) {
    struct WithBanner final : UiAds {
        bool IsBannerVisible() override { return true; }
    };
    auto& camera = SceneObject::Create("Camera").AddComponent<SpriteCamera>();
    camera.orthographicSize = 10;
    backend().windowState.unsafeTop = 96;
    backend().windowState.unsafeBottom = 48;
    // Returns how far the bar moved. The pivot lies on the bar's outer edge, so the bar starts
    // flush with the view and the difference is the push alone.
    const auto rise = [&camera](SafeAreaControl::Location location) {
        const Vec2 edge = location == SafeAreaControl::Location::TOP ? Pivot::kTop : Pivot::kBottom;
        auto& bar = SceneObject::Create("bar").AddComponent<SlicedSprite>("ui/rounded");
        bar.SetSize({8, 0.8f});
        bar.SetPivot(edge);
        const Vec2 start = camera.worldRect().At(edge);
        bar.transform().SetLocalPosition({start, 1});
        return bar.object().AddComponent<SafeAreaControl>(location).transform().position().y - start.y;
    };
    // The view is 20 units high and the numbers come to 48 pixels a unit, so the lower margin of
    // 48 gives 1 and the upper one of 96 gives 2. The banner is provided only after this first
    // reading, and it cancels the push at the bottom but not at the top.
    EXPECT_FLOAT_EQ(rise(SafeAreaControl::Location::BOTTOM), 1);
    Provide<UiAds, WithBanner>();
    EXPECT_FLOAT_EQ(rise(SafeAreaControl::Location::BOTTOM), 0);
    EXPECT_FLOAT_EQ(rise(SafeAreaControl::Location::TOP), -2);
    SaveScreenshot("safe_area");
}

}  // namespace
}  // namespace pinloop
