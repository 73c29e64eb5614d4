// The levels that ship, and the compiler that lets them through.
#include "engine/data/files.h"
#include "puzzle/board_fixture.h"
#include "puzzle/flow/selection.h"
#include "puzzle/reference_solver.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

// The parameter is the number of a pack, and the test goes through that pack's levels.
class ShippedPackTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // A run reaches every pack, also those of the time attack.
    void LoadShipped(int level) {
        // The time attack list takes a pack and level pair, so a list of one pair puts the wanted
        // level at number 1.
        Selection::Get().selectPackageIdx = Selection::kTimeAttack;
        Selection::Get().timeAttackLevels = {{GetParam(), level}};
        board->LoadLevel(1);
    }
};

TEST_P(ShippedPackTest, EveryLevelIsClearedByItsAnswerAndByAnotherSolver) {
    // Sliding shows that a finger which follows a segment is not caught by another dot.
    constexpr int kFramesPerMove = 6;
    for (int level = 0; level < Board::kMaxPackLength; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        LoadShipped(level);
        DrawAnswer(*this, *board, kFramesPerMove);
        EXPECT_TRUE(board->clearCondition());
        EXPECT_EQ(board->stroke().path(), board->figure().answer());

        // Loaded afresh, because the first stroke has already cleared the board.
        LoadShipped(level);
        // The solver may find another route than the answer, so only the clear is checked here and
        // not the path. An empty result would draw nothing and fail that check.
        Draw(ReferenceSolver::Solve(board->level()));
        EXPECT_TRUE(board->clearCondition());
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// The end is excluded, so the packs run from -2 to 11.
INSTANTIATE_TEST_SUITE_P(Packs, ShippedPackTest, testing::Range(-2, 12));

// Changes the global Root and leaves it on the given set, so the paths are copied out before the
// next call.
std::vector<Path> PathsOf(const std::string& postfix, int pack) {
    Root::SetPostfix(postfix);
    Root::Reload();
    std::vector<Path> paths;
    for (const Data::Level2& level : Root::FindPack(pack)->levels) paths.push_back(Data::Conv(level).path());
    return paths;
}

using LevelCompilerTest = GameTest;

TEST_F(LevelCompilerTest, SetsHoldTheSameLevelsInThreeOrders) {
    constexpr int kPack = 4;
    // The three calls run from left to right, which leaves set B loaded for the key lookup at the
    // end.
    const auto plain = PathsOf("", kPack), a = PathsOf("A", kPack), b = PathsOf("B", kPack);
    for (const auto& other : {a, b}) {
        // The sets must hold the same paths and share the first one, yet differ in the order of
        // the rest.
        EXPECT_TRUE(std::ranges::is_permutation(other, plain));
        EXPECT_EQ(other.front(), plain.front());
        EXPECT_NE(other, plain);
    }
    EXPECT_NE(a, b);
    EXPECT_EQ(Root::FindLevel(kPack, 1)->key, "packs.4.levels.1");
}

TEST_F(LevelCompilerTest, RefusesFaultyLevelsByNameAndWritesNothing) {
    Level pink = LevelOf({{1, 1}, {2, 2}});
    pink.viaColors2.push_back({1, 1, 2, 2, "pink"});
    // Maps the text of a level file to the message it must cause. In the fourth case the step from
    // 0,0 to 2,2 runs through the dot 1,1, and in the sixth the same segment is crossed three
    // times, one more than allowed.
    const std::map<std::string, std::string> reasons{
        {"{\"x\":5}", "\"x\" is not an array"},
        {LevelOf({{1, 1}, {9, 1}}).ToJson(), "the point 9,1 lies outside the grid"},
        {LevelOf({{1, 1}, {1, 1}}).ToJson(), "the path has no segment"},
        {LevelOf({{1, 1}, {0, 0}, {2, 2}}).ToJson(), "the segment from 0,0 to 2,2 passes over 1,1"},
        {LevelOf({{1, 1}, {2, 1}, {1, 1}}, {0}).ToJson(), "the segment from 2,1 to 1,1 is crossed against"},
        {LevelOf({{1, 1}, {2, 1}, {1, 1}, {2, 1}}).ToJson(), "the segment from 1,1 to 2,1 is crossed more"},
        {pink.ToJson(), "\"pink\" is not a colour"},
    };
    const TempFolder folder;
    const fs::path& root = folder.path();
    // WriteFile gives a value that counts as false when the write succeeded.
    ASSERT_FALSE(WriteFile(root / "in/settings.json", "{}"));
    ASSERT_FALSE(WriteFile(root / "in/packlist.txt", "Aries\n"));
    ASSERT_FALSE(WriteFile(root / "in/pack1/filelist.txt", "level1"));
    // The compiler is expected in the same folder as the running test binary, whatever the working
    // directory is.
    const fs::path compiler = fs::canonical("/proc/self/exe").parent_path() / "level_compiler";
    // The relative names in, work, out and said all lie in the temporary folder because of the cd.
    // What the compiler writes to its error stream ends up in said, which each run overwrites.
    const std::string command =
        fmt::format("cd '{}' && '{}' in work out 2>said", root.string(), compiler.string());

    for (const auto& [text, reason] : reasons) {
        ASSERT_FALSE(WriteFile(root / "in/pack1/level1.txt", text));
        EXPECT_NE(std::system(command.c_str()), 0);
        // A failing exit status alone could have some other cause, so the message must name both
        // the file and the reason.
        EXPECT_THAT(ReadFile(root / "said").value(), testing::HasSubstr("pack1/level1.txt: " + reason));
    }
    // Checked after all the runs, so none of the faulty levels may have produced output.
    EXPECT_FALSE(fs::exists(root / "out"));
}

}  // namespace
}  // namespace pinloop
