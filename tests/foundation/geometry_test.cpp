/*
 * Checks grid points, band and outline meshes, corner rounding, the labelling of connected blocks
 * and the tracing of their contours. Small drawings in text are turned into block positions, which
 * are then labelled, traced or outlined. In these drawings y grows upward, so the last row is y =
 * 0. The final test renders bands through a camera and reads the pixels back.
 */
#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/tools/zt_tool.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using GeometryTest = GameTest;

// Rows from the top, parted by "/".
std::vector<Point> Blocks(std::string_view drawing) {
    const std::vector<std::string> rows = Split(drawing, '/');
    std::vector<Point> blocks;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            // The top row gets the highest y: "#./.#" gives (0, 1) and (1, 0).
            if (rows[y][x] == '#') blocks.emplace_back(x, rows.size() - 1 - y);
        }
    }
    return blocks;
}

// Collects the distinct labels found under the blocks, and checks that the returned number is the
// largest of them. There must be at least one block, because the last element of the set is read
// without a test.
std::set<int> LabelsOf(const std::vector<Point>& blocks, int width, int height, bool use8Way) {
    ByteGrid labels(width, height);
    const int largest = ZTTool::ConnectedComponentLabeling(
        ZTTool::CreateBitMapFromBlocks(blocks, 1, 0, width, height), labels, width, height, use8Way);
    std::set<int> found;
    for (const Point block : blocks) found.insert(labels.At(block));
    EXPECT_EQ(largest, *found.rbegin());
    return found;
}

Mesh Outline(const std::vector<Point>& blocks) {
    return ZTTool::CreateBoundMeshFromBlocks(blocks, 1, 0, 0.2f, 0.1f, 1, LineOffset::Inner,
                                             LineOffset::Outer);
}

TEST_F(GeometryTest, PointsClampAndKnowTheirNeighbours) {
    EXPECT_EQ(Point(12, -3, 0, 9).ToString(), "[9,0]");
    EXPECT_EQ(Point(5, 5).DirectionTo({5, 9}), 0);
    // The way to (2, 2) is equally long on both axes, and the tie has to settle on one fixed
    // answer.
    EXPECT_EQ(Point(5, 5).DirectionTo({2, 2}), 3);
    EXPECT_EQ(Point(5, 5).DirectionTo({5, 5}), -1);
    EXPECT_TRUE(Point::Empty.Adjacent({0, -1}));
    // Touching at a corner does not make two points neighbours.
    EXPECT_FALSE(Point::Empty.Adjacent({1, 1}));
    EXPECT_FALSE(Point::Empty.Equals(nullptr));
}

TEST_F(GeometryTest, ABandLiesOnTheChosenSideAndRepeatsItsPictureAWholeNumberOfTimes) {
    const std::vector<Vec3> path{{0, 0, 0}, {2.5f, 0, 0}};
    // The path runs to the right. Outer puts the band on its left, from y = 0 to 1, Inner on its
    // right, from -1 to 0, and Centered half on each side.
    for (const auto& [offset, y] :
         {std::pair(LineOffset::Centered, -0.5f), {LineOffset::Outer, 0}, {LineOffset::Inner, -1}}) {
        const Mesh band = ZTTool::CreateLineMesh(path, 1, 1, false, false, offset);
        EXPECT_THAT(band.vertices,
                    ElementsAre(Vec3(0, y, 0), Vec3(0, y + 1, 0), Vec3(2.5f, y, 0), Vec3(2.5f, y + 1, 0)));
        // At one repeat per unit the path would end at 2.5 and cut the picture in half, so the
        // count becomes 3 and the picture is squeezed a little.
        EXPECT_THAT(band.uvs, ElementsAre(Vec2(0, 0), Vec2(0, 1), Vec2(3, 0), Vec2(3, 1)));
        // Both triangles run clockwise and share the diagonal from vertex 0 to vertex 3.
        EXPECT_THAT(band.triangles, ElementsAre(0, 3, 2, 0, 1, 3));
    }
}

TEST_F(GeometryTest, DegeneratePathsAndShapesDrawNothing) {
    // All points of such a path coincide, so even two of them span no length.
    const auto band = [](size_t points) {
        return ZTTool::CreateLineMesh(std::vector<Vec3>(points), 1, 1, false, true, LineOffset::Outer);
    };
    EXPECT_TRUE(band(0).vertices.empty());
    EXPECT_EQ(band(1).vertices.size(), 2u);
    EXPECT_EQ(Errors().size(), 2u);
    // With a length of zero the picture coordinate has to stay 0; dividing by the length would
    // spoil it.
    EXPECT_EQ(band(2).uvs.back(), Vec2(0, 1));
    EXPECT_EQ(band(2).bounds(), Bounds());
    EXPECT_TRUE(Outline({}).vertices.empty());
    EXPECT_THROW(Outline({{-1, 2}}), std::out_of_range);
}

TEST_F(GeometryTest, OnlyRightAnglesAreRounded) {
    // Only the corner at (0, 0) is a right angle; (1, 0) lies on a straight line and (0, 2) is
    // sharper. The corner gives way to three points on an arc of radius 0.5 around (0.5, 0.5),
    // whose middle is 0.5 - 0.5 * 0.707, about 0.15, on both axes.
    const std::vector<Vec3> triangle{{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 2, 0}, {2, 0, 0}};
    EXPECT_THAT(ZTTool::MakeRound(triangle, 0.5f),
                ElementsAre(triangle[0], triangle[1], Vec3(0.5f, 0, 0), IsNear(Vec3(0.15f, 0.15f, 0)),
                            Vec3(0, 0.5f, 0), triangle[3], triangle[4]));
}

TEST_F(GeometryTest, OneRegionGetsOneLabelHoweverLongItsChainOfMerges) {
    // The teeth of this comb are joined only in some of the rows, so parts that first look
    // separate have to be merged one through another.
    const auto comb = Blocks("#.......#../#.#.....#.#/#.#.#.#.#.#/#.#.###.###/#.###.###../###........");
    EXPECT_THAT(LabelsOf(comb, 11, 6, false), ElementsAre(1));
    // Blocks that touch at a corner are one region in eight directions and two regions in four.
    EXPECT_THAT(LabelsOf(Blocks("#./.#"), 2, 2, true), ElementsAre(1));
    EXPECT_THAT(LabelsOf(Blocks("#./.#"), 2, 2, false), ElementsAre(1, 2));
}

TEST_F(GeometryTest, MoreThan255LabelsAreAnError) {
    std::vector<Point> islands;
    // The gaps keep the islands apart, and the last one lies at x = 508. The next, at 510, is
    // still inside the width of 512, so only the number of labels can cause the error.
    for (int i = 0; i < 255; ++i) islands.emplace_back(2 * i, 0);
    EXPECT_EQ(LabelsOf(islands, 512, 1, true).size(), 255u);
    islands.emplace_back(510, 0);
    EXPECT_THROW(LabelsOf(islands, 512, 1, true), std::overflow_error);
}

TEST_F(GeometryTest, AContourRunsCounterClockwiseAndThroughCornersThatTouch) {
    const auto contour = [](std::string_view drawing) {
        return ZTTool::CreateEdgePointsForLabel(ZTTool::CreateBitMapFromBlocks(Blocks(drawing), 7, 0, 2, 2),
                                                7);
    };
    // The block at (0, 0) has its corners between -1 and 0 on both axes, and the first point is
    // repeated to close the loop.
    EXPECT_EQ(contour("#"), (std::vector<Point>{{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}));
    // Eight edges and the repeated first point make nine, so one loop goes round both blocks and
    // passes their common corner twice.
    EXPECT_EQ(contour("#./.#")->size(), 9u);
    EXPECT_EQ(contour(".#/#.")->size(), 9u);
    EXPECT_EQ(contour(".."), std::nullopt);
}

TEST_F(GeometryTest, OnlyEnclosedHolesAreOutlinedAndWithTheirPictureFlipped) {
    const auto flipped = [](std::string_view drawing) {
        const Mesh mesh = Outline(Blocks(drawing));
        std::vector<bool> outlines;
        // Vertices come in pairs across the band, and a pair with u = 0 begins a new outline. If
        // the first vertex of that pair has v = 1, the picture is flipped.
        for (size_t i = 0; i < mesh.uvs.size(); i += 2) {
            if (mesh.uvs[i].x == 0) outlines.push_back(mesh.uvs[i].y == 1);
        }
        return outlines;
    };
    EXPECT_THAT(flipped("###/#.#/###"), ElementsAre(false, true));
    // These four blocks touch only at their corners, yet they enclose the middle; the next drawing
    // is open at the top and so has no hole.
    EXPECT_THAT(flipped(".#./#.#/.#."), ElementsAre(false, true));
    EXPECT_THAT(flipped("#.#/#.#/###"), ElementsAre(false));
    EXPECT_THAT(flipped("#.#"), ElementsAre(false, false));
}

TEST_F(GeometryTest, ThePictureRepeatsAlongABandOnTheScreen) {
    auto& camera = SceneObject::Create("Camera").AddComponent<SpriteCamera>();
    const auto show = [](Mesh mesh, PictureRef picture, Vec2 at) {
        SceneObject& object = SceneObject::Create("band");
        object.transform().SetLocalPosition({at, 0});
        object.AddComponent<MeshRenderer>(std::move(mesh)).picture = std::move(picture);
    };
    const auto stripes = std::make_shared<Texture>(4, 1);
    constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
    stripes->SetPixels({kRed, kRed, kBlue, kBlue});
    const std::vector<Vec3> path{{-4, 0, 0}, {4, 0, 0}};
    // At half a repeat per unit the 8 units hold the picture four times. Each repeat is 2 units
    // long, half red and half blue, which makes eight stripes of one unit.
    show(ZTTool::CreateLineMesh(path, 0.5f, 0.5f, false, false, LineOffset::Centered), stripes, {0, 0});
    const PictureRef rope = Resources::LoadPicture("board/rope_orange");
    show(ZTTool::CreateBoundMeshFromRect(Rect::FromSize({8, 5}), 0.4f, 0.8f, 1, LineOffset::Outer), rope,
         {0, 5});
    show(ZTTool::CreateBoundMeshFromBlocks(Blocks("###..#/#.###./###.#."), 1.6f, 0, 0.4f, 0.3f, 1,
                                           LineOffset::Centered, LineOffset::Centered),
         rope, {-4, -7});
    SaveScreenshot("outlines");

    const Bitmap shot = Screenshot();
    for (int stripe = 0; stripe < 8; ++stripe) {
        // Stripes start at x = -4, so stripe - 3.5 is the middle of each one, well away from the
        // edges where colours could blend.
        const Vec2i pixel(camera.WorldToScreenPoint({stripe - 3.5, 0, 0}));
        EXPECT_EQ(shot.At(pixel.x, pixel.y), stripe % 2 == 0 ? kRed : kBlue) << stripe;
    }
}

}  // namespace
}  // namespace pinloop
