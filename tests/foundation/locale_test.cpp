/*
 * Checks how comma-separated rows are split and written, and which texts the string tables give
 * for a device language. The row tests work on string streams and need no running game. The table
 * tests put the language into the configuration and restart the game before they ask for texts.
 */
#include "foundation/locale/locale.h"

#include <set>
#include <sstream>

#include "engine/data/files.h"
#include "foundation/locale/csv_file.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using Cells = std::vector<std::string>;

Cells FirstRow(const std::string& text) {
    CsvRow row;
    CsvFileReader(std::make_unique<std::istringstream>(text)).ReadRow(row);
    return row;
}

TEST(Csv, SplitsALineIntoCells) {
    // Empty cells count, except after a final comma. Text between a closing quote and the next
    // comma is dropped, a backslash with an n becomes a line break, a leading byte order mark is
    // skipped, and an unclosed quote takes in the rest of the line.
    const std::pair<std::string, Cells> cases[] = {
        {"EN,a,b,", {"EN", "a", "b"}},
        {",a,,b", {"", "a", "", "b"}},
        {R"("a ""b"", c"dropped,d)", {R"(a "b", c)", "d"}},
        {R"(one\ntwo)", {"one\ntwo"}},
        {"\xEF\xBB\xBFx,y\r\nz", {"x", "y"}},
        {R"(a,"never closed,b)", {"a", "never closed,b"}},
        {"\nafter an empty line", {}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(FirstRow(line), cells) << line;
}

TEST(Csv, ReadsBackWhatItWrote) {
    // Written bare, these cells would not survive: reading drops an empty last cell and a leading
    // mark, and ends the row at a line break. Each row is a copy because writing also fills in its
    // LineText.
    for (CsvRow row : {CsvRow{"\"quoted\"", "a, b", "two\nlines", ""}, CsvRow{"\uFEFFmark", "return\r"}}) {
        std::ostringstream text;
        CsvFileWriter(text).WriteRow(row);
        EXPECT_EQ(FirstRow(text.str()), Cells(row));
        EXPECT_EQ(text.str(), row.LineText + "\n");
    }
}

class LocaleTest : public UnstartedGameTest {
protected:
    void StartIn(const std::string& language) {
        Quit();
        config.device.language = language;
        Start();
    }

    TempFolder tables_;
};

TEST_F(LocaleTest, EachLanguageHasItsOwnRestoreMessage) {
    // Finnish falls back to EN, and the names are not simply the language codes in capitals.
    const std::pair<std::string, std::string> names[] = {
        {"fi", "EN"}, {"sv", "SE"}, {"da", "DK"}, {"nb", "NO"}, {"de", "DE"}};
    std::set<std::string> messages;
    for (const auto& [language, name] : names) {
        StartIn(language);
        EXPECT_EQ(Locale::name(), name);
        messages.insert(Locale::GetString("restore_message"));

        LocaleString greeting;
        // SetAll has to come first, or it would overwrite the language's own text.
        greeting.SetAll("other");
        greeting.Set(name, "own");
        EXPECT_EQ(greeting.ToString(), "own");
    }
    EXPECT_EQ(messages.size(), std::size(names));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(LocaleTest, AMalformedTableIsLoggedAndGivesWhatItCan) {
    // The EN row has one cell too many and the DK row one too few. WriteFile returns a value that
    // is true on failure.
    ASSERT_FALSE(WriteFile(tables_.path() / "odd.csv", ",title,body\nEN,Hello,Text,Surplus\nDK,Hej\n"));
    config.resourceFolders.push_back(tables_.path());

    StartIn("de");
    EXPECT_TRUE(Locale::LoadStringTable("odd"));
    // No row is named DE, and the title comes from DK, the last row. That row has no body, so the
    // key itself is returned.
    EXPECT_EQ(Locale::GetString("title"), "Hej");
    EXPECT_EQ(Locale::GetString("body"), "body");
    EXPECT_EQ(Logged("Miss match Locale String Table : body"), 1);

    StartIn("en");
    EXPECT_TRUE(Locale::LoadStringTable("odd"));
    EXPECT_EQ(Locale::GetString("body"), "Text");
    EXPECT_EQ(Logged("no key for Surplus"), 1);
    EXPECT_FALSE(Locale::LoadStringTable("absent"));
    EXPECT_EQ(Logged("stringTable [absent] not found"), 1);
}

}  // namespace
}  // namespace pinloop
