/*
 * Checks the meshes behind the sliced, expanded, progress and round shapes by their vertices,
 * picture coordinates and triangle counts. Most tests build one shape, change a setting and read
 * the mesh again, so they also fix which changes rebuild it and what happens at zero, out of range
 * or past full. The last test draws the shapes together and looks for each in the picture.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui/shapes/plane_mesh_object.h"
#include "ui/shapes/plane_round_spot_object.h"
#include "ui/sprites/sprite_expand.h"
#include "ui/sprites/sprite_geom_gen.h"
#include "ui/sprites/sprite_progress.h"
#include "ui/sprites/sprite_progress_bar.h"
#include "ui/sprites/tile_sliced_sprite.h"

namespace pinloop {
namespace {

// Runs the generator in the order it needs: first the counts, then arrays of just that size, then
// the indices and the geometry.
struct Tiling {
    // Of a sprite of 30 x 30 pixels, a unit each, from its bottom left.
    explicit Tiling(Vec2 dimensions, float border = 1 / 3.0f, bool isFit = false, bool flipped = false) {
        const SpriteDefinition sprite{.untrimmedSize = Vec2(30), .quadSize = Vec2(30), .flipped = flipped};
        const SpriteGeomGen::Slicing slicing{dimensions, Vec2(border), Vec2(border)};
        const auto counts = SpriteGeomGen::GetTileSlicedSpriteGeomDesc(sprite, slicing);
        // The tiles start at 0, so a vertex that the generator failed to write would show up as a
        // minimum of -1.
        mesh.vertices.resize(counts.vertices, Vec3(-1));
        mesh.uvs.resize(counts.vertices);
        mesh.triangles.resize(counts.indices);
        SpriteGeomGen::SetTileSlicedSpriteIndices(mesh.triangles, 0, 0, sprite, slicing);
        bounds = SpriteGeomGen::SetTileSlicedSpriteGeom(mesh.vertices, mesh.uvs, 0, sprite, slicing,
                                                        {.anchor = Pivot::kBottomLeft, .isFit = isFit});
    }

    Mesh mesh;
    Bounds bounds;
};

class SpriteGeometryTest : public GameTest {
protected:
    static SceneObject& At(float x, float y, Vec2 scale = {1, 1}) {
        SceneObject& object = SceneObject::Create("sample");
        object.transform().SetLocalPosition({x, y, 0});
        object.transform().SetLocalScale({scale, 1});
        return object;
    }
};

TEST_F(SpriteGeometryTest, TilesFillExactlyTheirArraysAndTheirBounds) {
    constexpr float kThird = 1 / 3.0f;
    const struct {
        Vec2 dimensions;
        float border;
        bool isFit;
        size_t quads;
        Vec2 size;
    } cases[] = {
        {{30, 30}, kThird, false, 9, {30, 30}},  {{70, 30}, kThird, false, 21, {70, 30}},
        {{70, 20}, kThird, false, 14, {70, 20}}, {{65, 50}, kThird, false, 35, {65, 50}},
        {{65, 50}, kThird, true, 35, {70, 50}},  {{5, 70}, kThird, false, 14, {5, 70}},
        {{-5, 0}, kThird, false, 4, {0, 0}},     {{70, 30}, 0.5f, true, 6, {70, 30}},
        {{70, 40}, 0.9f, false, 6, {70, 40}},    {{1e6f, 20}, kThird, true, 516, {1e6f, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Tiling tiling(c.dimensions, c.border, c.isFit);
        EXPECT_EQ(tiling.mesh.vertices.size(), c.quads * 4);
        EXPECT_EQ(std::ranges::max(tiling.mesh.triangles), static_cast<int>(c.quads) * 4 - 1);
        EXPECT_THAT(tiling.mesh.bounds().min, IsNear(Vec3(0)));
        EXPECT_THAT(tiling.mesh.bounds().max, IsNear(Vec3(c.size, 0), 0.1f));
        EXPECT_THAT(tiling.bounds.max, IsNear(Vec3(c.size, 0)));
    }
    // One quad from index 4 needs the elements up to 7, one more than there are.
    std::vector<Vec2> tooShort(7);
    EXPECT_THROW(SpriteGeomGen::DrawTileSlicedSpriteUv(4, tooShort, kWholePicture, {1, 1}, false),
                 std::out_of_range);
}

TEST_F(SpriteGeometryTest, TheLastTileIsCutNotSqueezedAlsoInATurnedPicture) {
    const Mesh plain = Tiling({65, 50}).mesh;
    // Four corner quads come first, then the five tiles of the bottom edge, so its last tile is
    // quad 8. It runs from 50 to 55, half a tile, and its picture ends half way through the middle
    // third, at 0.5.
    constexpr size_t kLastOfBottomEdge = 8 * 4;
    EXPECT_THAT(plain.vertices[kLastOfBottomEdge], IsNear(Vec3(50, 0, 0)));
    EXPECT_THAT(plain.vertices[kLastOfBottomEdge + 3], IsNear(Vec3(55, 10, 0)));
    EXPECT_THAT(plain.uvs[kLastOfBottomEdge + 3], IsNear(Vec2(0.5f, 1 / 3.0f)));

    const Mesh turned = Tiling({65, 50}, 1 / 3.0f, false, true).mesh;
    for (size_t i = 0; i < plain.uvs.size(); ++i)
        EXPECT_EQ(turned.uvs[i], Vec2(plain.uvs[i].y, plain.uvs[i].x));
}

TEST_F(SpriteGeometryTest, ExpandedBordersKeepTheirWorldSize) {
    // A scale of 4 needs a border of 0.1 / 4 = 0.025 to look the same. A mirrored sprite goes by
    // the size of its scale, and a scale of 0 falls back to 0.1 rather than divide by it.
    for (const auto& [scale, border] : {std::pair(1.0f, 0.1f), {4, 0.025f}, {-4, 0.025f}, {0, 0.1f}}) {
        SceneObject& object = At(0, 0, {scale, 1});
        const auto& sprite = object.AddComponent<Sprite>();
        object.AddComponent<SpriteExpand>().uvRate = {{0.5f, 0}, {1, 1}};
        Step();
        EXPECT_EQ(sprite.mesh().triangles.size(), 54u);
        EXPECT_THAT(sprite.mesh().vertices.at(5), IsNear(Vec3(border - 0.5f, -0.4f, 0))) << scale;
        EXPECT_THAT(sprite.mesh().vertices.at(10), IsNear(Vec3(0.5f - border, 0.4f, 0))) << scale;
        // The coordinates are mapped into the right half of the picture: 0.5 + 0.1 x 0.5 = 0.55.
        EXPECT_THAT(sprite.mesh().uvs.at(5), IsNear(Vec2(0.55f, 0.1f)));
    }
}

TEST_F(SpriteGeometryTest, ProgressAlwaysCutsTheWholeSprite) {
    const auto& sprite = At(0, 0).AddComponent<Sprite>();
    auto& progress = sprite.object().AddComponent<SpriteProgress>();
    Step();
    const auto shownAt = [&](float value) {
        progress.value = value;
        progress.Commit();
        // On a sprite of one unit the size equals the upper right picture coordinate as long as
        // the sprite is cut and not squeezed.
        EXPECT_THAT(Vec2(sprite.localBounds().size()), IsNear(sprite.mesh().uvs[3]));
        return sprite.mesh().uvs[3];
    };
    EXPECT_EQ(shownAt(0), Vec2(0, 1));
    // Coming straight after 0, this shows that a cut starts from the whole sprite and not from
    // what the last one left. Values past the end count as full.
    EXPECT_EQ(shownAt(99), Vec2(1, 1));
    progress.eStyle = SpriteProgress::eSTYLE::ePORTRATE;
    EXPECT_EQ(shownAt(2.5f), Vec2(1, 0.25f));
    // An empty range has no fraction to show, so the last cut stays.
    progress.max = progress.min;
    EXPECT_EQ(shownAt(7), Vec2(1, 0.25f));
}

TEST_F(SpriteGeometryTest, ABarTakesItsSpriteByIdAndReportsOneThatIsUnknown) {
    const auto collection =
        std::make_shared<SpriteCollection>(SpriteCollection{{"glow", "ui/glow"}, {"plate", "ui/rounded"}});
    const auto nameOf = [&](int id) {
        return SpriteProgressBar::AddComponent(SceneObject::Create("bar"), collection, id).spriteName();
    };
    EXPECT_EQ(nameOf(1), "plate");
    // The ids count from 0, so 2 is just past the end. The bar is made all the same, without a
    // name, and the failure is logged.
    EXPECT_EQ(nameOf(2), "");
    EXPECT_EQ(nameOf(-1), "");
    EXPECT_EQ(Logged("has no sprite"), 2);
}

TEST_F(SpriteGeometryTest, ABarShowsEitherEndOfItsRegionAndStretchesBeyondFull) {
    // The region is the right half of the texture, 0.5 to 1. Half of it is 0.75 to 1 by default
    // and 0.5 to 0.75 when drawn from the left. Past 100 percent the picture stays at its full
    // range and only the width grows.
    auto& bar =
        SpriteProgressBar::CreateFromTexture(std::make_shared<Texture>(160, 80), {{80, 0}, {160, 80}});
    const auto leftRightAndWidth = [&] {
        return Vec3(bar.mesh().uvs[0].x, bar.mesh().uvs[1].x, bar.localBounds().size().x);
    };
    bar.SetPercent(50);
    EXPECT_EQ(leftRightAndWidth(), Vec3(0.75f, 1, 0.5f));
    bar.SetIsLeftDraw(true);
    EXPECT_EQ(leftRightAndWidth(), Vec3(0.5f, 0.75f, 0.5f));
    bar.SetPercent(150);
    EXPECT_EQ(leftRightAndWidth(), Vec3(0.5f, 1, 1.5f));
}

TEST_F(SpriteGeometryTest, ASpotSpansItsDiameterAndFreesTheMeshThatItReplaces) {
    auto& spot = At(0, 0).AddComponent<PlaneRoundSpotObject>();
    Step();
    const auto& renderer = *spot.object().GetComponent<MeshRenderer>();
    EXPECT_THAT(renderer.bounds().size(), IsNear(Vec3(2, 2, 0), 0.02f));
    // A full disc has one triangle for each of 36 segments, 36 x 3 = 108. With a hole there are
    // two for each, which gives the 216 below.
    EXPECT_EQ(renderer.mesh->triangles.size(), 108u);

    // A weak pointer, because a shared one would itself keep the old mesh alive.
    const std::weak_ptr<Mesh> disc = renderer.mesh;
    spot.innerRadius = 0.5f;
    // Neither setting the field nor passing the same colour rebuilds the mesh; the changed blur
    // colour does, and it picks up the new radius too.
    spot.SetColor(spot.color());
    EXPECT_FALSE(disc.expired());
    spot.SetColorOuterBlur(Colors::kRed);
    EXPECT_TRUE(disc.expired());
    EXPECT_EQ(renderer.mesh->triangles.size(), 216u);
    EXPECT_EQ(renderer.mesh->colors.at(71), Colors::kRed.WithAlpha(0));
}

TEST_F(SpriteGeometryTest, EveryKindDrawsWhereItStands) {
    constexpr Color kSky = Color::Hex(0x606060);
    SceneObject::Create("Camera").AddComponent<SpriteCamera>().background = kSky;
    const auto frame = std::make_shared<VectorPicture>(
        "frame", Vec2(120), Borders{40, 40, 40, 40},
        R"(<svg width="120" height="120"><rect width="120" height="120" rx="36" fill="#346"/>
           <circle cx="60" cy="60" r="16" fill="#fc4"/><circle cx="60" cy="20" r="12" fill="#f66"/>
           <circle cx="20" cy="60" r="12" fill="#6f6"/></svg>)");
    // Form 0 is plainly sliced, 1 is tiled and 2 is tiled to fit. The borders leave 180 of the
    // width of 260, which is 4.5 tiles of 40, so the second ends in a cut tile and the third does
    // not.
    for (const int form : {0, 1, 2}) {
        auto& sliced = At(3.9f * static_cast<float>(form - 1), 8).AddComponent<TileSlicedSprite>();
        sliced.SetPicture(frame);
        sliced.SetDimensions({260, 220});
        sliced.SetIsTiled(form > 0);
        sliced.SetIsFit(form > 1);
    }
    At(-3, 4.5f, {3, 1}).AddComponent<Sprite>("ui/button_primary");
    SceneObject& expanded = At(3, 4.5f, {3, 1}).AddComponent<Sprite>("ui/button_primary").object();
    expanded.AddComponent<SpriteExpand>().marginRate = {Vec2(0.4f), Vec2(0.6f)};
    for (const bool first : {true, false}) {
        const float x = first ? -3 : 3;
        auto& progress =
            At(x, 1.5f).AddComponent<Sprite>("ui/tile_cleared").object().AddComponent<SpriteProgress>();
        progress.value = 6;
        progress.eStyle = first ? SpriteProgress::eSTYLE::eLANDSCAPE : SpriteProgress::eSTYLE::ePORTRATE;
        auto& bar = At(x, -2).AddComponent<SpriteProgressBar>("ui/button_accent");
        bar.SetPercent(60);
        bar.SetIsLeftDraw(first);
    }
    At(-4, -6).AddComponent<PlaneMeshObject>().colors = {Colors::kRed, Colors::kGreen, Colors::kBlue,
                                                         Colors::kWhite};
    At(0, -6).AddComponent<PlaneRoundSpotObject>().SetColorOuterBlur(Colors::kYellow);
    At(4, -6).AddComponent<PlaneRoundSpotObject>().innerRadius = 0.05f;
    Step();
    SaveScreenshot("sprite_geometry");

    const Bitmap shot = Screenshot();
    for (const Renderer* renderer : World::FindComponents<Renderer>()) {
        // The point is 0.1 beside the centre, since the last ring has a hole of radius 0.05 there
        // that shows the background.
        const Vec2i at(
            View::All().front()->WorldToScreenPoint(renderer->bounds().center() + Vec3(0.1f, 0, 0)));
        // Screen points count upwards from the bottom and the picture's rows downwards from the
        // top, so y is turned round.
        EXPECT_NE(shot.At(at.x, shot.size.y - at.y), Color32::From(kSky)) << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace pinloop
