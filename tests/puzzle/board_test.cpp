// Loading, feedback, undo and the look of the board. The rules themselves are in random_play_test.cpp.
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "puzzle/board_fixture.h"
#include "puzzle/flow/selection.h"
#include "puzzle/level/palette.h"
#include "puzzle/view/circle_wave_control.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Already in the middle rows, so normalising leaves them where they are.
constexpr Cell kA{1, 4}, kB{7, 4}, kC{7, 9}, kD{1, 9}, kRoof{4, 12};

// A house with a double beam from C to D and a one-way slope from C up to the roof.
Level House() {
    // Nine points make eight strokes over seven different segments, as C to D is drawn there and
    // back. Index 4 is the second C, so the one-way stroke is C to the roof.
    Level level = LevelOf({kA, kB, kC, kD, kC, kRoof, kD, kA, kC}, {4});
    level.viaColors2 = {{1, 4, 7, 4, "green"},  {7, 9, 4, 12, "red"}, {1, 9, 4, 12, "red"},
                        {7, 9, 1, 9, "yellow"}, {7, 4, 7, 9, "sky"},  {1, 4, 1, 9, "sky"},
                        {1, 4, 7, 9, "purple"}};
    return level;
}

class HouseTest : public BoardTest {
protected:
    HouseTest() { Load(House()); }

    // Dereferences what DotAt finds, so the cell has to be a dot of the loaded figure.
    DotController& Dot(Cell cell) const { return *board->view().DotAt(cell); }
    std::vector<Color> Waves(Cell cell) const {
        std::vector<Color> colors;
        for (auto* wave : Dot(cell).object().GetComponentsInChildren<CircleWaveControl>())
            colors.push_back(wave->color());
        return colors;
    }
    static std::string LookOf(const std::string& rope) {
        for (auto* each : World::FindComponents<RopeControl>()) {
            if (each->name() == rope) return each->sprite().picture()->name();
        }
        // Text instead of a null, so a wrong name shows up as a readable mismatch.
        return "no such rope";
    }
};

TEST_F(HouseTest, LoadLaysOutTheFigureAndTellsTheHost) {
    EXPECT_EQ(board->GetMinMoves(), 5);
    EXPECT_EQ(board->figure().segments().size(), 7u);
    // The double beam is one segment but has two guides, hence 8 here and 7 above.
    EXPECT_EQ(board->view().guides().size(), 8u);
    EXPECT_EQ(board->hints().at(5)->name(), "4,12");
    EXPECT_THAT(Dot(kRoof).transform().localPosition(), IsNear(Vec3(0, 6, -0.5f)));
    ASSERT_EQ(board->view().markers().size(), 1u);
    // The name gives the start, the end and the index of the stroke.
    EXPECT_EQ(board->view().markers()[0]->name(), "7,9|4,12|4");
    // From C to the roof is three cells left and three up, which is 45 degrees counter-clockwise
    // from straight up.
    EXPECT_NEAR(board->view().markers()[0]->transform().localEulerAngles().z, 45, 0.1f);
    EXPECT_THAT(host.calls, ElementsAre("start 0 Aries 1"));
    EXPECT_THAT(host.sounds, ElementsAre("start"));
    EXPECT_EQ(Board::Instance(), board.get());
}

TEST_F(HouseTest, BadDataLeavesAnEmptyBoardThatIgnoresTouches) {
    const auto spoilt = [this](const std::function<void(Data::Level2&)>& spoil) {
        // Copies `spoil`, because the function it refers to is a temporary that is gone when the
        // action runs.
        return [this, spoil] {
            spoil(*Root::FindLevel(0, 0));
            board->LoadLevel(1);
        };
    };
    const auto inPack = [this](int pack) {
        return [this, pack] {
            Selection::Get().selectPackageIdx = pack;
            board->LoadLevel(1);
            // Back to the first pack, or the next round's Load would write to one pack and load
            // from another.
            Selection::Get().selectPackageIdx = 0;
        };
    };
    const std::vector<Action> badLoads{
        spoilt([](auto& level) { level.attr.pop_back(); }),
        spoilt([](auto& level) { level.x[2] = 9; }),
        spoilt([](auto& level) { level.y[2] = std::numeric_limits<int>::min(); }),
        spoilt([](auto& level) { level.sizex = 2e6f; }),
        spoilt([](auto& level) { level.sizey = NAN; }),
        spoilt([](auto& level) { level = {}; }),
        [this] { board->LoadLevel(31); },
        [this] { board->LoadLevel(0); },
        inPack(12),
        inPack(-1),
        inPack(Selection::kTimeAttack),
    };
    size_t loads = 0;
    board->onLoadLevel.Add(Owner::Nobody(), [&] { ++loads; });
    for (const Action& loadBadly : badLoads) {
        // Each round starts from a good board, so finding no children afterwards means the bad
        // load cleared it away.
        Load(House());
        ClearLog();
        loadBadly();
        Draw({kA, kB});
        board->PlayUndo();
        // One error from the load itself; the touches and the undo after it add none.
        EXPECT_EQ(Errors().size(), 1u) << "after load " << loads;
        EXPECT_THAT(board->object().children(), IsEmpty());
        EXPECT_EQ(board->MoveCount(), 0);
    }
    // Each round loads twice, once well and once badly, and both raise the event: eleven bad loads
    // make 22.
    EXPECT_EQ(loads, 2 * badLoads.size());
    EXPECT_THAT(host.calls, testing::Contains("PackageScene"));
}

TEST_F(HouseTest, LooseRopeFollowsTheFingerAndGoesWithAnUnreportedRelease) {
    Press(At(kA));
    MoveTo(At({4, 4}));
    const RopeControl* loose = World::FindComponent<RopeControl>();
    ASSERT_TRUE(loose);
    // The finger is three columns to the right of A, and the rope reaches exactly that far.
    EXPECT_NEAR(loose->sprite().size().x, 3 * Grid::kCellSize, 0.01f);
    EXPECT_EQ(Dot(kA).ToString(), "1,4..1");

    // The board is not told about the release and has to notice by itself that the pointer is up.
    forwarder->SetEnabled(false);
    Release();
    EXPECT_THAT(RopeNames(), IsEmpty());
    EXPECT_FALSE(board->onHover());
}

TEST_F(HouseTest, ButtonInFrontTakesTheTouch) {
    Draw({kA, kB});
    // Without a collider the button would not stand in the way of the touch.
    Object("btnUndo").AddComponent<BoxCollider>();
    Press(ScreenPointOf(Object("btnUndo")));
    MoveTo(At(kC));
    Release();
    // The count is of dots, including the first, so one rope from A to B makes 2. C could have
    // followed B, so a touch that got through might have made it 3.
    EXPECT_EQ(board->MoveCount(), 2);
}

TEST_F(HouseTest, RefusalsFlashOnceAndTheRestingEndPulses) {
    Press(At(kB));
    MoveTo(At(kRoof));
    Step(10);
    // No segment joins B and the roof. Ten frames on the refused dot still give a single red wave.
    EXPECT_THAT(Waves(kRoof), ElementsAre(Colors::kRed));
    MoveTo(At(kC));
    Advance(1.2f);
    EXPECT_THAT(Waves(kC), ElementsAre(Colors::kWhite));
    Release();
    Advance(1);
    // With the finger lifted, the dot where the drawing rests pulses in cyan; while it was held
    // the wave was white.
    EXPECT_THAT(Waves(kC), ElementsAre(Colors::kCyan));
    EXPECT_THAT(Waves(kRoof), IsEmpty());
}

TEST_F(HouseTest, DeadEndSoundsAndPointsAtUndo) {
    Draw({kB, kA, kC});
    EXPECT_THAT(host.sounds, testing::Not(testing::Contains("invalid")));
    // B has two segments, to A and to C, and this stroke uses up the second while others are still
    // undrawn. The first drawing ended at C, which had ways left.
    Draw({kC, kB});
    EXPECT_EQ(host.sounds.back(), "invalid");
    // The finger comes with a delay: not yet here, near its full size after 0.7 seconds, gone
    // after 1.5.
    EXPECT_FALSE(World::Find("undoFinger"));
    Advance(0.7f);
    EXPECT_NEAR(Object("undoFinger").transform().localScale().x, 1.5f, 0.03f);
    SaveScreenshot("board_dead_end");
    Advance(0.8f);
    EXPECT_FALSE(World::Find("undoFinger"));
}

TEST_F(HouseTest, UndoWindsOneRopeBackAtATime) {
    Draw({kA, kB, kC, kD});
    board->PlayUndo();
    Step(3);
    // Comes while the first undo is still running and is ignored, so the count drops by one and
    // not by two.
    board->PlayUndo();
    EXPECT_TRUE(board->onUndo());
    EXPECT_EQ(board->MoveCount(), 3);
    // The count falls as soon as the undo starts, but the rope object stays until it is wound
    // back.
    EXPECT_EQ(RopeNames().size(), 3u);
    Advance(0.3f);
    EXPECT_THAT(RopeNames(), UnorderedElementsAre("1,4|7,4|", "7,4|7,9|"));

    Press(At(kC));
    // With a rope in hand, undo only lets go of that rope; the drawn path keeps its three dots.
    board->PlayUndo();
    EXPECT_FALSE(board->onHover());
    EXPECT_EQ(board->MoveCount(), 3);
    Release();

    Undo();
    board->PlayUndo();
    // The last rope vanishes at once instead of winding back, yet onUndo stays true until some
    // time between 0.25 and 0.35 seconds.
    EXPECT_THAT(RopeNames(), IsEmpty());
    Advance(0.25f);
    EXPECT_TRUE(board->onUndo());
    Advance(0.1f);
    EXPECT_FALSE(board->onUndo());
}

TEST_F(HouseTest, InterruptedUndoNeverLeavesTheBoardDeaf) {
    // One rope and two ropes end their undo differently, as the test above shows, so both are
    // interrupted.
    for (const Path& drawn : {Path{kA, kB}, Path{kA, kB, kC}}) {
        Draw(drawn);
        board->PlayUndo();
        board->LoadLevel(Board::kCurrentLevel);
        EXPECT_FALSE(board->onUndo());
    }
    Draw({kA, kB, kC});
    board->PlayUndo();
    // Switched off in mid-undo, the board must not stay stuck in it. C is already taken back, so
    // drawing it again brings the count to 3.
    Object("screen").SetActive(false);
    Step();
    board->object().root().SetActive(true);
    Advance(0.5f);
    Draw({kB, kC});
    EXPECT_EQ(board->MoveCount(), 3);
}

TEST_F(HouseTest, FlagStaysUntilTheStrokeStarts) {
    const Sprite& flag = *Dot(kA).flag;
    Dot(kA).SetFlag();
    // Waiting alone does not take the flag away.
    Advance(3);
    EXPECT_TRUE(flag.isActiveAndEnabled());
    EXPECT_THAT(flag.transform().localPosition(), IsNear(Vec3(0, 1, -8)));
    SaveScreenshot("board_flag");
    // The tap is on another dot than the flag's, and the flag on A still goes.
    Tap(At(kB));
    Advance(1.1f);
    EXPECT_FALSE(flag.isActiveAndEnabled());
}

TEST_F(HouseTest, ClearedDrawingTakesItsColoursAndScalesAsAWhole) {
    Draw({kA, kB, kC, kD});
    Press(At(kD));
    // Two thirds of the way from D to the roof. Letting go there adds no dot, so the drawing goes
    // on from D.
    MoveTo(At({3, 11}));
    Advance(0.2f);
    SaveScreenshot("board_half_drawn");
    Release();
    Draw({kD, kC, kRoof, kD, kA, kC});
    EXPECT_EQ(host.sounds.back(), "clear");
    Advance(0.5f);
    // The last dot has no way left either, but a finished figure is not a dead end and must not
    // point at undo.
    EXPECT_FALSE(World::Find("undoFinger"));
    SaveScreenshot("board_clearing");
    Advance(0.6f);
    EXPECT_EQ(LookOf("1,4|7,4|"), "board/rope_green");
    EXPECT_EQ(LookOf("1,9|7,9|"), "board/rope_yellow");
    // The second rope along the double beam has a starred name and a picture of its own, so both
    // strokes can be told apart.
    EXPECT_EQ(LookOf("7,9|1,9|*"), "board/rope_half");
    // Ropes are in drawing order, so index 2 is the first stroke from C to D.
    EXPECT_EQ(board->view().ropes()[2].control->GetColor(), Palette::GetRGBColor("yellow"));

    board->HideAllows();
    board->transform().SetLocalScale(Vec3(0.7f));
    for (const FigureView::Rope& rope : board->view().ropes()) {
        const Sprite& strip = rope.control->sprite();
        // A strip starts at its own origin and runs along its local x axis, so this is its far end
        // in world space. It meets the dot only if ropes scale together with the board.
        const Vec2 end(strip.transform().TransformPoint({strip.size().x, 0, 0}));
        EXPECT_THAT(end, IsNear(Vec2(Dot(rope.move.to).transform().position()), 0.02f));
    }
    const Vec2 slopeMiddle((Dot(kC).transform().position() + Dot(kRoof).transform().position()) * 0.5f);
    EXPECT_THAT(Vec2(board->view().markers()[0]->transform().position()), IsNear(slopeMiddle));
    SaveScreenshot("board_cleared");

    board->PlayUndo();
    Draw({kC, kB});
    // All nine dots of the path remain: a cleared board takes neither an undo nor another stroke.
    EXPECT_EQ(board->MoveCount(), 9);
}

TEST_F(HouseTest, RopesWithSimilarNamesEachTakeTheirOwnColour) {
    // "5,7|1,1" is also the beginning of "5,7|1,12", so matching colours by part of a name would
    // mix up the first and fourth strokes.
    Level level = LevelOf({{5, 7}, {1, 12}, {3, 14}, {5, 7}, {1, 1}, {0, 2}});
    // The fourth stroke has an entry for each direction, blue and green, and green is expected.
    // Strokes without an entry stay white.
    level.viaColors2 = {{5, 7, 1, 1, "blue"}, {1, 12, 5, 7, "red"}, {1, 1, 5, 7, "green"}};
    Load(level);
    DrawAnswer(*this, *board);
    Advance(1.1f);
    std::vector<std::string> looks;
    for (const auto& rope : board->view().ropes()) looks.push_back(rope.control->sprite().picture()->name());
    EXPECT_THAT(looks, ElementsAre("board/rope_red", "board/rope_white", "board/rope_white",
                                   "board/rope_green", "board/rope_white"));
}

}  // namespace
}  // namespace pinloop
