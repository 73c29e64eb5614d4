/*
 * Checks the edits that a level author makes to a draft, and the scoring report drawn up from it.
 * Drafts are built cell by cell, as if drawn by hand, then edited, and compared through a compact
 * text that shows dots, arrows and colours together. The edit cases all start from copies of one
 * draft, so their order does not matter. Each edited draft must also survive the trip through its
 * JSON text.
 */
#include "puzzle/editor/level_draft.h"

#include "puzzle/editor/level_reports.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;

LevelDraft Drawn(const Path& path) {
    LevelDraft draft;
    // The result is ignored on purpose: a refused cell, such as a repeat of the last one, is
    // simply left out of the path.
    for (const Cell& cell : path) draft.TryVisitSeqAdd(cell);
    return draft;
}

// "0,0>1,1 2,0": an arrow stands for a one-way segment, and a colour follows the dot that its segment leaves.
std::string Text(const LevelDraft& draft) {
    const Level level = draft.ToLevel();
    const Path path = level.path();
    std::string text;
    for (size_t i = 0; i < path.size(); ++i) {
        text += CellName(path[i]);
        // Attributes and colours belong to the segment that leaves a dot, and the last dot has
        // none.
        if (i + 1 == path.size()) break;
        const std::string color(level.GetSectorColor({path[i], path[i + 1]}));
        text += (color == "white" ? "" : '[' + color + ']') + (level.attr[i] == ONE_WAY ? '>' : ' ');
    }
    return text;
}

TEST(LevelDraftTest, DrawingTakesInTheDotsOnTheWayAndPinsWhatItLandsOn) {
    EXPECT_EQ(Text(Drawn({{1, 1}, {1, 1}, {2, 2}})), "1,1 2,2");
    // Landing on 1,3 also pins it into the earlier segment from 1,1 to 1,5, which had passed over
    // it.
    EXPECT_EQ(Text(Drawn({{1, 1}, {1, 5}, {3, 3}, {1, 3}})), "1,1 1,3 1,5 3,3 1,3");
    // The dots on the way were drawn in another order, and one of them twice.
    EXPECT_EQ(Text(Drawn({{2, 1}, {3, 3}, {4, 1}, {4, 4}, {2, 1}, {0, 4}, {0, 1}, {6, 1}})),
              "2,1 3,3 4,1 4,4 2,1 0,4 0,1 2,1 4,1 6,1");
}

TEST(LevelDraftTest, DotEditsCarryArrowsAndColoursAlong) {
    LevelDraft start = Drawn({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}});
    // The segment was drawn from 0,0 to 2,2 but is named backwards here; it is found all the same,
    // and the arrow follows the drawing.
    ASSERT_TRUE(start.TryOneWay({{2, 2}, {0, 0}}));
    ASSERT_TRUE(start.TrySetColor({{2, 2}, {0, 0}}, "red"));
    const std::string unchanged = "0,0[red]>2,2 2,0 0,2 0,0";

    // 1,1 is where the two diagonals cross, so adding it splits both, and each half of the first
    // keeps arrow and colour. 3,3 lies on no segment and changes nothing. Deleting 0,0 removes
    // both of its visits. Moving 2,2 onto 0,0 merges the two, and the arrow goes with the vanished
    // segment. Shortening to 1 leaves an empty path, not a lone dot.
    const std::pair<std::function<void(LevelDraft&)>, std::string> cases[] = {
        {[](LevelDraft& d) {
             d.AddDot({1, 1});
         },
         "0,0[red]>1,1[red]>2,2 2,0 1,1 0,2 0,0"},
        {[](LevelDraft& d) {
             d.AddDot({0, 1});
         },
         "0,0[red]>2,2 2,0 0,2 0,1 0,0"},
        {[](LevelDraft& d) {
             d.AddDot({3, 3});
         },
         unchanged},
        {[](LevelDraft& d) {
             d.DeleteDot({0, 0});
         },
         "2,2 2,0 0,2"},
        {[](LevelDraft& d) {
             d.DeleteDot({2, 2});
         },
         "0,0 2,0 0,2 0,0"},
        {[](LevelDraft& d) {
             d.DeleteDot({5, 5});
         },
         unchanged},
        {[](LevelDraft& d) {
             d.MoveDots({0, 0}, {1, 5});
         },
         "1,5[red]>2,2 2,0 0,2 1,5"},
        {[](LevelDraft& d) {
             d.MoveDots({2, 2}, {0, 0});
         },
         "0,0 2,0 0,2 0,0"},
        {[](LevelDraft& d) {
             d.TryRemoveOneWay({{0, 0}, {2, 2}});
         },
         "0,0[red] 2,2 2,0 0,2 0,0"},
        {[](LevelDraft& d) { d.ResetColor(); }, "0,0>2,2 2,0 0,2 0,0"},
        {[](LevelDraft& d) { d.Shorten(1); }, ""},
        {[](LevelDraft& d) {
             EXPECT_FALSE(d.TryOneWay({{0, 0}, {2, 0}}));
         },
         unchanged},
    };
    for (const auto& [edit, expected] : cases) {
        LevelDraft draft = start;
        edit(draft);
        EXPECT_EQ(Text(draft), expected);
        EXPECT_EQ(LevelDraft(Level::FromJson(draft.GetLevelStr()).value()), draft) << expected;
    }
}

TEST(LevelDraftTest, ThereAndBackIsNotedAsDoubleButNeverInPlaceOfAnArrow) {
    LevelDraft draft = Drawn({{1, 1}, {2, 1}, {1, 1}, {1, 2}});
    // Both passes between 1,1 and 2,1 are marked. An arrow then replaces the mark of the first
    // pass only, and the second stays DUAL.
    EXPECT_THAT(draft.ToLevel().attr, ElementsAre(DUAL, DUAL, NORMAL, NORMAL));
    draft.TryOneWay({{1, 1}, {2, 1}});
    EXPECT_THAT(draft.ToLevel().attr, ElementsAre(ONE_WAY, DUAL, NORMAL, NORMAL));
}

using ScoringTest = GameTest;

TEST_F(ScoringTest, ListsAWalkFromEveryDot) {
    // The number after each dot counts its segments. A walk that draws every segment once must
    // start at a dot with an odd count when there are any, so starting from the middle dot, with
    // 2, ends in False.
    EXPECT_EQ(GetScoring(Drawn({{1, 1}, {2, 1}, {2, 3}})),
              "**** solve list ****\n"
              "0:(1.0, 1.0)(1)->(2.0, 1.0)(2)->(2.0, 3.0)(1)(True)\n"
              "1:(2.0, 1.0)(2)->(2.0, 3.0)(1)->(1.0, 1.0)(1)(False)\n"
              "2:(2.0, 3.0)(1)->(2.0, 1.0)(2)->(1.0, 1.0)(1)(True)");
    EXPECT_THAT(Errors(), testing::IsEmpty());

    // An empty draft still gets the heading, but it also logs an error.
    EXPECT_EQ(GetScoring({}), "**** solve list ****");
    EXPECT_THAT(Errors(), ElementsAre("!!! level has no answer !! "));
}

}  // namespace
}  // namespace pinloop
