// Random play on random figures, judged after every action by the reference rules.
#include <random>

#include "puzzle/board_fixture.h"
#include "puzzle/reference_rules.h"

namespace pinloop {
namespace {

// Eight shards of 250 figures make 2000 figures, each played for at most 40 actions.
constexpr int kShards = 8;
constexpr int kFiguresPerShard = 250;
constexpr int kActionsPerFigure = 40;
// No dot is ever drawn this far out.
constexpr Vec2 kBesideTheDots{3, 3};

// Every action is carried out twice, on the board through touches and on a ReferenceRules model
// through direct calls, and then the two are compared. The flags down_ and holding_ tell what the
// finger is doing, which the model does not know.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to sides - 1. Zero sides would divide by zero, so Pick needs a path that is not
    // empty.
    int Roll(int sides) { return static_cast<int>(dice_() % sides); }
    Cell Pick(const Path& cells) { return cells[Roll(static_cast<int>(cells.size()))]; }

    // A walk over a few dots, so that it often crosses a segment again.
    Level RandomLevel() {
        Path pins(3 + Roll(4));
        // Rows run from 2 to 13. The braces fix the order of the two rolls, so a seed gives the
        // same figure each time.
        for (Cell& pin : pins) pin = {Roll(Level::kColumns), 2 + Roll(12)};
        // The first step goes one column to the right, and from the last column round to the
        // first. The walk therefore has a segment even if every later try is turned down.
        Path walk{pins[0], {(pins[0].x + 1) % Level::kColumns, pins[0].y}};
        for (int tries = 2 + Roll(14); tries > 0; --tries) {
            const Move move{walk.back(), Pick(pins)};
            // Two pins may be the same cell, which would make a step of no length. No segment is
            // crossed more than twice, counting both directions.
            if (move.from != move.to && Crossings(walk, move) < 2) walk.push_back(move.to);
        }
        Level level = LevelOf(walk);
        for (size_t i = 0; i + 1 < walk.size(); ++i) {
            // A step may become one-way only if the walk nowhere crosses it backwards. Otherwise
            // the walk would no longer be an answer to its own figure.
            if (Crossings(walk, {walk[i + 1], walk[i]}, true) == 0 && Roll(4) == 0) level.attr[i] = ONE_WAY;
        }
        return level;
    }

    // For the walk A, B, A and the move from A to B this gives 2, or 1 with forwardOnly.
    static int Crossings(const Path& walk, const Move& move, bool forwardOnly = false) {
        int count = 0;
        for (size_t i = 0; i + 1 < walk.size(); ++i) {
            const Move step{walk[i], walk[i + 1]};
            count += step == move || (!forwardOnly && step == move.Reversed());
        }
        return count;
    }

    void Act(ReferenceRules& model) {
        const int action = Roll(20);
        if (action < 2) return down_ ? Lift(model) : TakeBack(model);
        if (action < 4) return down_ ? Lift(model) : TouchBeside(model);
        if (action < 5) return TakeBack(model);
        if (action < 7) return TouchBeside(model);
        // Rolls 7 to 14 choose a dot that the rules allow, which lets the stroke advance. Rolls 15
        // to 19 choose among all dots, so that forbidden moves are tried too.
        Path targets = action < 15 ? model.Options() : model.dots;
        // After a lift the stroke goes on only once it is held again, so the finger first returns
        // to its last dot.
        if (!down_ && !model.stroke.empty() && action < 15) targets = {model.stroke.back()};
        if (targets.empty()) return TakeBack(model);
        Touch(model, Pick(targets));
    }

    void Touch(ReferenceRules& model, Cell dot) {
        // Anywhere within the dot's reach.
        const Vec2 point =
            At(dot) + Rotated({static_cast<float>(Roll(25)), 0}, static_cast<float>(Roll(360)));
        down_ ? MoveTo(point) : Press(point);
        down_ = true;
        // An empty stroke begins at whatever dot is touched. The test for emptiness must come
        // first, since Allows reads the last dot of the stroke.
        if (model.stroke.empty() || (holding_ && model.Allows(dot))) model.Go(dot);
        // Once gained, the hold lasts until the finger lifts, even when later dots are refused.
        holding_ |= model.stroke.back() == dot;
    }

    void TouchBeside(const ReferenceRules& model) {
        // A press away from the dots takes up an existing stroke at once, unlike a press on a
        // wrong dot. A finger that is already down keeps the hold it has.
        if (!down_) holding_ = !model.stroke.empty();
        down_ ? MoveTo(kBesideTheDots) : Press(kBesideTheDots);
        down_ = true;
    }

    void Lift(ReferenceRules& model) {
        Release();
        down_ = holding_ = false;
        // A single dot has no segment yet and does not outlive the touch.
        if (model.stroke.size() == 1) model.Back();
    }

    void TakeBack(ReferenceRules& model) {
        if (down_) Lift(model);
        Undo();
        if (!model.stroke.empty()) model.Back();
        // A stroke of two dots vanishes whole: the first step back leaves one dot, and that goes
        // as well.
        if (model.stroke.size() == 1) model.Back();
    }

    void ExpectAgreement(const ReferenceRules& model) {
        ASSERT_EQ(board->stroke().path(), model.stroke);
        ASSERT_EQ(board->clearCondition(), model.cleared());

        std::vector<std::string> expected;
        const Path& answer = board->figure().answer();
        for (size_t i = 1; i < model.stroke.size(); ++i) {
            const Move move{model.stroke[i - 1], model.stroke[i]};
            const Path before(model.stroke.begin(), model.stroke.begin() + static_cast<ptrdiff_t>(i));
            // A rope is expected to be marked with a star on the first of two crossings that the
            // answer makes. For the answer A, B, A the step from A to B has the star and the step
            // back has none.
            const bool thin = Crossings(answer, move) == 2 && Crossings(before, move) == 0;
            expected.push_back(MoveName(move) + (thin ? "*" : ""));
        }
        std::vector<std::string> shown = RopeNames();
        // Names with a single bar are no finished segments. They are taken out and counted apart,
        // and at most one may be there, only while the stroke is held.
        const auto trailing =
            std::erase_if(shown, [](auto& name) { return std::ranges::count(name, '|') == 1; });
        ASSERT_LE(trailing, holding_ ? 1u : 0u);
        // The order of the ropes does not matter, but their number does, so both lists are sorted
        // and not reduced to sets.
        std::ranges::sort(shown);
        std::ranges::sort(expected);
        ASSERT_EQ(shown, expected);
    }

    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
    bool down_ = false;
    bool holding_ = false;
};

TEST_P(RandomPlayTest, BoardAgreesWithTheReferenceRules) {
    int clears = 0;
    for (int figure = 0; figure < kFiguresPerShard; ++figure) {
        Load(RandomLevel());
        SCOPED_TRACE(testing::PrintToString(board->figure().answer()));
        ReferenceRules model(board->level());
        for (int action = 0; action < kActionsPerFigure && !model.cleared(); ++action) {
            Act(model);
            // A failed ASSERT leaves only ExpectAgreement, so this check is needed to end the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(ExpectAgreement(model));
        }
        // The next figure must start with the finger up, or its first touch would be sent as a
        // move.
        if (down_) Lift(model);
        clears += model.cleared();
    }
    // More than 25 of the 250 figures must be cleared.
    EXPECT_GT(clears, kFiguresPerShard / 10) << "the play is too random to test the clear";
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, kShards));

}  // namespace
}  // namespace pinloop
