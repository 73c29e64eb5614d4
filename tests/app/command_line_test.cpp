/*
 * Checks that parsing gives either options or an early exit: status 0 for help and version, and
 * status 2 with a one-line message for a bad flag.
 */
#include "app/command_line.h"

#include "support/game_test.h"

namespace pinloop {
namespace {

auto Parse(std::vector<const char*> flags) {
    // The program name goes first, as in `argv`, so the tests list only flags.
    flags.insert(flags.begin(), "pinloop");
    return ParseCommandLine(flags);
}

TEST(CommandLineTest, ReadsEveryFlag) {
    const auto options =
        std::get<Options>(Parse({"--data-dir", "d", "--size", "900x1200", "--settings", "s", "--editor"}));
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(options.size, Vec2i(900, 1200));
    EXPECT_EQ(options.settingsFile, "s");
    EXPECT_TRUE(options.editor);
    for (const char* flag : {"--help", "--version"}) EXPECT_EQ(std::get<EarlyExit>(Parse({flag})).status, 0);
}

TEST(CommandLineTest, ABadFlagGetsOneLineThatNamesIt) {
    // An unknown flag, a missing value, a lone number, an empty size and a size without digits.
    const std::vector<const char*> bad[] = {
        {"--fast"}, {"--size"}, {"--size", "540"}, {"--size", "0x0"}, {"--size", "axb"}};
    for (const auto& flags : bad) {
        const auto exit = std::get<EarlyExit>(Parse(flags));
        EXPECT_EQ(exit.status, 2);
        EXPECT_THAT(exit.message,
                    testing::AllOf(testing::HasSubstr(flags[0]), testing::Not(testing::HasSubstr("\n"))));
    }
}

}  // namespace
}  // namespace pinloop
