// The level record, the figure's queries and the path solver.
#include "puzzle/board_fixture.h"
#include "puzzle/rules/euler_cycle.h"
#include "puzzle/view/circle_wave_control.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

TEST(LevelTest, RepeatedPointsAreDropped) {
    // The mark at index 2 has to end up at index 1, because the first 2,1 moves there when the
    // repeats before and after it go.
    Level level = LevelOf({{1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 1}}, {2});
    level.RemoveDupplicated();
    EXPECT_EQ(level, LevelOf({{1, 1}, {2, 1}, {1, 1}}, {1}));
}

TEST(LevelTest, NormalizeCentresThePathAndKeepsItsColours) {
    Level level = LevelOf({{1, 3}, {6, 8}});
    // Listed from the far end on purpose: a colour belongs to its segment in either direction.
    // Normalize moves it along with the path, here by 3 in y and 0 in x, so the old coordinates
    // find only white.
    level.viaColors2 = {{6, 8, 1, 3, "red"}};
    level.Normalize();
    EXPECT_EQ(level.path(), (Path{{1, 6}, {6, 11}}));
    EXPECT_EQ(level.normalx, 1);
    EXPECT_EQ(level.GetSectorColor({{1, 6}, {6, 11}}), "red");
    EXPECT_EQ(level.GetSectorColor({{1, 3}, {6, 8}}), "white");
}

TEST(LevelTest, TextFormComesBackWholeAndRefusesOtherShapes) {
    Level level = LevelOf({{1, 3}, {6, 8}}, {0});
    EXPECT_THAT(level.ToJson(), testing::HasSubstr("\"viaColors2\": null"));
    EXPECT_EQ(Level::FromJson(level.ToJson()), level);
    level.viaColors2 = {{6, 8, 1, 3, "red"}};
    level.Normalize();
    EXPECT_EQ(Level::FromJson(level.ToJson()), level);
    EXPECT_EQ(Level::FromJson("{}"), Level());

    // 4294967297 is 2^32 + 1, which would turn into 1 if cut to 32 bits, and 1e300 is beyond a
    // float's range. Each text must be refused with a reason, not read in part.
    for (const char* text : {"", "{", "[]", R"({"x":[1.5]})", R"({"x":[4294967297]})", R"({"normalx":1e300})",
                             R"({"viaColors2":[7]})", R"({"viaColors2":[{"colorName":7}]})"}) {
        std::string error;
        EXPECT_FALSE(Level::FromJson(text, &error)) << text;
        EXPECT_NE(error, "");
    }
}

TEST(StrokeTest, AnswersQueriesAboutItsMoves) {
    const Cell a{0, 0}, b{0, 3}, c{0, 1};
    // The figure joins a and b twice but a and c once, and c lies on the line between a and b.
    // That is why going back to a is a comeback from c but not from b, and why b to a has a dot in
    // between while b to c has none.
    Stroke stroke(Figure(LevelOf({a, b, a, c})));
    stroke.SetPath({a, b});
    EXPECT_FALSE(stroke.IsComback(a));
    stroke.SetPath({a, c});
    EXPECT_TRUE(stroke.IsComback(a));
    EXPECT_EQ(stroke.CheckOverDualInput(a), 1);
    EXPECT_TRUE(stroke.CheckBothConnect({c, a}, false));
    EXPECT_FALSE(stroke.CheckBothConnect({c, a}, true));
    EXPECT_TRUE(stroke.ConnectedNear(c));
    EXPECT_FALSE(stroke.ConnectedNear(a));
    EXPECT_TRUE(stroke.figure().CheckBesideHaveDot({b, a}));
    EXPECT_FALSE(stroke.figure().CheckBesideHaveDot({b, c}));
}

TEST(EulerCycleTest, BothSearchesFindTheSameWalks) {
    struct Case {
        EulerCycle::Graph graph;
        EulerCycle::Walk undirected, directed;
    };
    // With the lists read as directed, the second graph has four arcs and the walk 0,1,0,1,0; read
    // as undirected, it gives 0,1. Both versions of each search must return the very same order,
    // not just a valid walk.
    const std::vector<Case> cases{
        {{{}}, {0}, {0}},
        {{{1, 1}, {0, 0}}, {0, 1}, {0, 1, 0, 1, 0}},
        // The second loop has to be spliced into the first.
        {{{1}, {2, 3}, {0}, {4}, {1}}, {0, 1, 3, 4, 1, 2, 0}, {0, 1, 3, 4, 1, 2, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EulerCycle::eulerCycleUndirected(each.graph, 0), each.undirected);
        EXPECT_EQ(EulerCycle::eulerCycleUndirected2(each.graph, 0), each.undirected);
        EXPECT_EQ(EulerCycle::eulerCycleDirected(each.graph, 0), each.directed);
        EXPECT_EQ(EulerCycle::eulerCycleDirected2(each.graph, 0), each.directed);
    }
    EXPECT_EQ(EulerCycle({{1, 2}, {0, 2}, {1, 0}}, 0).ToString(), "0,1,2,0");
}

TEST(CircleWaveTest, EasingReachesBothEnds) {
    const auto at = [](float step) { return CircleWaveControl::EXPONENTIAL_IN_OUT(step, 10, 5, 3); };
    // Starts at 5 and changes by 3 over 10 steps. Halfway the value is 5 + 3 * (1 - 1/32) =
    // 7.90625, which a float holds exactly. The same formula at step 10 would stop near 7.997, so
    // the end has to be met exactly.
    EXPECT_THAT((std::array{at(0), at(5), at(10)}), ElementsAre(5, 7.90625f, 8));
}

}  // namespace
}  // namespace pinloop
