/*
 * Draws small scenes and compares the pixels, textures and draw lists that come out with values
 * worked out by hand. Tests on RenderTest get a root object with a sprite camera; they add squares
 * or lines to it, then read back the colour at a world position, which takes a new screenshot each
 * time. The logo and gallery tests start from a bare GameTest and inspect the compositor's draw
 * list, and the Skyline test needs no game at all.
 */
#include <set>

#include "engine/render/compositor.h"
#include "engine/render/screen.h"
#include "engine/runtime/state.h"
#include "gallery.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

class RenderTest : public GameTest {
protected:
    // The view is 12 by 21 units at this shape, so 96 by 168 pixels give 8 pixels to a unit, and a
    // square of 2 units covers 16 pixels.
    RenderTest() { backend().SetScreenSize({96, 168}); }

    static Sprite& AddSquare(SceneObject& parent, Color color, Vec3 at) {
        auto& square = parent.AddChild("square", at).AddComponent<Sprite>();
        square.SetSize({2, 2});
        square.color = color;
        return square;
    }

    // Every call takes its own screenshot, so a test can change the scene between two calls and
    // see the effect.
    Color ColorAt(Vec2 world) {
        const Vec2i pixel = Screen::ToWindow(camera.WorldToScreenPoint({world, 0}));
        return Screenshot().At(pixel.x, pixel.y).ToColor();
    }

    // Must stay declared before the camera, whose initializer adds a child to it.
    SceneObject& root = SceneObject::Create("root");
    SpriteCamera& camera = root.AddChild("cam", {0, 0, -50}).AddComponent<SpriteCamera>();
};

TEST_F(RenderTest, OrderGoesByCameraThenSortingOrderThenDepth) {
    // The camera looks from z -50, so red at -1 is nearer than green at 5 and covers it until the
    // sorting order overrules depth.
    AddSquare(root, Colors::kRed, {0, 0, -1});
    Sprite& behind = AddSquare(root, Colors::kGreen, {0, 0, 5});
    EXPECT_EQ(ColorAt({0, 0}), Colors::kRed);
    behind.sortingOrder = 1;
    EXPECT_EQ(ColorAt({0, 0}), Colors::kGreen);

    SceneObject& popup = root.AddChild("popup");
    auto& popupCamera = popup.AddComponent<SpriteCamera>();
    popupCamera.scope = popup;
    popupCamera.depth = 1;
    // Blue lies farthest back at z 20 and still wins, because its camera has the greater depth and
    // draws later.
    AddSquare(popup, Colors::kBlue, {0, 0, 20}).object().layer = 3;
    EXPECT_EQ(ColorAt({0, 0}), Colors::kBlue);
    // A mask of 1 has only the bit of layer 0 set, so the blue square on layer 3 drops out and
    // green shows again.
    popupCamera.cullingMask = 1;
    EXPECT_EQ(ColorAt({0, 0}), Colors::kGreen);
}

TEST_F(RenderTest, TheDesignIsAlwaysWhollyVisible) {
    // The design is 12 by 21 units. A narrower screen keeps the width and gains height: 12 * 1400
    // / 600 = 28. A wider one keeps the height and gains width: 21 * 900 / 1200 = 15.75.
    for (const auto& [screen, view] : {std::pair<Vec2i, Vec2>({960, 1680}, {12, 21}),
                                       {{600, 1400}, {12, 28}},
                                       {{900, 1200}, {15.75f, 21}}}) {
        backend().SetScreenSize(screen);
        EXPECT_THAT(camera.screenExtents().size(), IsNear(view));
    }
}

TEST_F(RenderTest, AnUnchangedFrameIsNotShownAgain) {
    backend().drawEveryFrame = true;
    const auto texture = std::make_shared<Texture>(1, 1);
    Sprite& square = AddSquare(root, Colors::kWhite, {0, 0, 0});
    square.SetPicture(texture);
    // Runs five frames and returns how many of them were shown. A result of 1 means that a change
    // was shown once and the idle frames after it were not.
    const auto framesShown = [&] {
        const int64_t before = State<Compositor>().shownCount();
        Step(5);
        return State<Compositor>().shownCount() - before;
    };
    EXPECT_EQ(framesShown(), 1);
    EXPECT_EQ(framesShown(), 0);
    // The sprite itself is untouched here, so the change has to be noticed through the texture
    // that it shares.
    texture->SetPixels({Color32::From(Colors::kRed)});
    EXPECT_EQ(framesShown(), 1);
    square.transform().SetLocalAngle(10);
    EXPECT_EQ(framesShown(), 1);
}

// A line keeps its mesh between frames, so every change to what the mesh is made of must show.
TEST_F(RenderTest, ALineShowsEachChangeOfItsPointsWidthAndColour) {
    // The background colour, read before the line exists, so that later checks can tell that the
    // line has left a place.
    const Color empty = ColorAt({0, 3});
    auto& line = root.AddChild("line").AddComponent<LineRenderer>();
    line.points = {{-4, 0, 0}, {4, 0, 0}};
    line.startWidth = line.endWidth = 1;
    EXPECT_EQ(ColorAt({0, 0}), Colors::kWhite);

    line.points = {{-4, 3, 0}, {4, 3, 0}};
    EXPECT_EQ(ColorAt({0, 0}), empty);
    EXPECT_EQ(ColorAt({0, 3}), Colors::kWhite);
    line.startColor = line.endColor = Colors::kRed;
    EXPECT_EQ(ColorAt({0, 3}), Colors::kRed);
    line.startWidth = line.endWidth = 4;
    // At width 4 the line around y 3 reaches from 1 to 5. At the old width of 1 it ended at 3.5,
    // so a stale mesh would fail here.
    EXPECT_EQ(ColorAt({0, 4.5f}), Colors::kRed);
    // Changes a point in place instead of assigning a new list. The line now falls from (-4, 3) to
    // (4, -3) and passes x 3 at y -2.25, well away from (3, 3).
    line.points.back().y = -3;
    EXPECT_EQ(ColorAt({3, 3}), empty);
}

TEST_F(RenderTest, ACameraRendersIntoATextureTheRightWayUp) {
    // Covers y 4.5 to 14.5 across the full width of 12, so only the upper part of the view is red.
    AddSquare(root, Colors::kRed, {0, 9.5f, 0}).SetSize({12, 10});
    const auto texture = std::make_shared<Texture>(4, 8);
    camera.RenderTo(*texture);
    // Pixels are stored from the bottom row up: the front one is at the bottom, where nothing was
    // drawn, and the back one is at the top.
    EXPECT_EQ(texture->pixels().front(), Color32());
    EXPECT_EQ(texture->pixels().back(), Color32::From(Colors::kRed));

    // The square spans y -6 to -4, so the two checks fall near its top and bottom edges; a flipped
    // picture would swap them.
    AddSquare(root, Colors::kWhite, {0, -5, 0}).SetPicture(texture);
    EXPECT_EQ(ColorAt({0, -4.2f}), Colors::kRed);
    EXPECT_EQ(ColorAt({0, -5.8f}), Colors::kBlack);
}

TEST_F(RenderTest, ARenderedTextureHasTheShapeOfItsTarget) {
    AddSquare(root, Colors::kRed, {0, 0, 0});
    auto& studio = root.AddChild("studio", {0, 0, -50}).AddComponent<Camera>();
    studio.orthographicSize = 2;
    // A disabled camera still renders when RenderTo is called on it.
    studio.SetEnabled(false);
    // Counts red pixels along the middle row. An orthographic size of 2 makes the view 4 units
    // high, so a texture 8 high has 2 pixels to a unit and the square takes 4 columns whatever the
    // width. At 16 high it takes 8.
    const auto redColumns = [&](int width, int height) {
        Texture texture(width, height);
        studio.RenderTo(texture);
        const auto middleRow = texture.pixels().begin() + height / 2 * width;
        return std::count(middleRow, middleRow + width, Color32::From(Colors::kRed));
    };
    EXPECT_EQ(redColumns(8, 8), 4);
    EXPECT_EQ(redColumns(16, 8), 4);
    EXPECT_EQ(redColumns(8, 16), 8);
}

TEST_F(RenderTest, TextWrapsBetweenWordsAndShrinksToFit) {
    const float oneWord = TextLayout("knot", {}).area().width();
    // Room for one and a half words forces a break at the space, and the newline adds another,
    // which makes three lines as wide as one word.
    const TextLayout wrapped("knot knot\nknot", {.wrapWidth = oneWord * 1.5f});
    EXPECT_THAT(wrapped.area().size(), IsNear(Vec2(oneWord, 3 * 1.25f * 0.6f)));
    // With a width to fit instead of one to wrap at, both words stay on one line and shrink.
    EXPECT_NEAR(TextLayout("knot knot", {.fitWidth = oneWord}).area().width(), oneWord, 1e-4);
}

TEST_F(RenderTest, AMissingPictureIsNamedOnce) {
    root.AddComponent<Sprite>("no/such");
    root.AddComponent<Sprite>("no/such");
    Screenshot();
    EXPECT_THAT(Errors(), testing::ElementsAre("The resource art/no/such.svg is missing."));
    EXPECT_FALSE(Resources::LoadText("../resources/settings"));
}

TEST(SkylineTest, FillsItsSquareWithoutOverlap) {
    Skyline room(64);
    Bitmap taken({64, 64});
    int area = 0;
    for (int i = 0; i < 400; ++i) {
        // Sizes run from 1 to 11 wide and 1 to 9 high, for instance 8 by 6 when i is 1. Together
        // the 400 requests ask for more than the square holds, so some must be refused.
        const Vec2i size(1 + i * 7 % 11, 1 + i * 5 % 9);
        const std::optional<Vec2i> corner = room.Reserve(size);
        // A refused request has no corner and skips the loop, so the area counts only cells that
        // were handed out.
        for (int cell = 0; corner && cell < size.x * size.y; ++cell, ++area) {
            const Vec2i at = *corner + Vec2i(cell % size.x, cell / size.x);
            // The bounds are tested before the pixel is touched. The alpha serves as a counter: it
            // must be 0 on the first visit, and a second visit to the same cell fails.
            ASSERT_TRUE(at.x < 64 && at.y < 64 && taken.At(at.x, at.y).a++ == 0);
        }
    }
    EXPECT_GT(area, 64 * 64 * 3 / 4);
}

TEST_F(GameTest, ALargePictureIsDrawnAtOnceAndSharpenedInTheBackground) {
    SceneObject& root = SceneObject::Create("root");
    root.AddComponent<SpriteCamera>();
    Sprite& logo = root.AddComponent<Sprite>("brand/logo");
    // Switched off for the first two frames, so that the first measured frame is also the first to
    // draw the logo.
    logo.SetEnabled(false);
    backend().drawEveryFrame = true;
    Step(2);
    logo.SetEnabled(true);
    // The logo is the only sprite, so the first two vertices are its own, and the distance between
    // their u values gives the width of its raster on the page.
    const auto rasterWidthNextFrame = [this] {
        Step();
        const auto& vertices = State<Compositor>().shown().vertices;
        return vertices.at(1).uv.x - vertices.at(0).uv.x;
    };
    const float rough = rasterWidthNextFrame();
    // The next frame's raster is twice as wide, so the one drawn at once had half the width.
    EXPECT_NEAR(rasterWidthNextFrame() / rough, 2, 0.01);
}

TEST_F(GameTest, EveryKindOfDrawableSharesOneAtlas) {
    SceneObject::Build("gallery", nullptr, BuildGallery);
    Advance(0.45f);
    backend().drawEveryFrame = true;
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1440, 2560)}) {
        backend().SetScreenSize(size);
        Step();
        SaveScreenshot(fmt::format("gallery_{}", size.x));
        // The rendered texture is the one picture of its own.
        std::set<int> pages;
        for (const DrawList::Batch& batch : State<Compositor>().shown().batches) pages.insert(batch.page);
        // A set, because several batches may use the same page.
        EXPECT_EQ(pages.size(), 2);
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pinloop
