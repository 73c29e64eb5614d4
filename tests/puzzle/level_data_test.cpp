// The encoded level data, its authoring form and the progress records.
#include <random>

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "puzzle/board_fixture.h"
#include "puzzle/data/context_pool.h"
#include "puzzle/data/data_builder.h"
#include "puzzle/data/json_file_system.h"
#include "support/temp_folder.h"

namespace pinloop {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Lets whatever Deserialize throws pass through, which is what the checks for refused bytes rely
// on.
template <class T>
T Decoded(const std::string& bytes) {
    T value;
    DataBuilder::Deserialize(bytes, value);
    return value;
}

// A closed triangle, stored twice in one pack. The time attack copy needs a name of its own,
// because the text form names a pack's level file after the pack: "Aries" goes to "Aries_package".
Data::Root SmallSet(const std::string& packName = "Aries") {
    Level level = LevelOf({{0, 4}, {7, 4}, {4, 9}, {0, 4}}, {1});
    level.viaColors2 = {{0, 4, 7, 4, "red"}};
    Data::Root root;
    root.gameData.emplace().dataInt = -5;
    root.packs.emplace_back().name = packName;
    root.packs[0].levels.assign(2, Data::ToLevel2(level));
    root.timeattackPacks = root.packs;
    root.timeattackPacks[0].name = "Quick";
    return root;
}

TEST(DataBuilderTest, WritesTheWireFormat) {
    Data::ViaColors2 section;
    section.colorName = "red";
    // A tag is the field number times 8 plus the wire type: 0x2A is 42, field 5 with a length,
    // followed by the length 3. The four zero coordinates leave no bytes at all.
    EXPECT_EQ(DataBuilder::Serialize(section), "\x2A\x03red");
    section.fromx = section.tox = 1;
    section.fromy = 2;
    section.toy = 3;
    EXPECT_EQ(DataBuilder::Serialize(section), "\x08\x01\x10\x02\x18\x01\x20\x03\x2A\x03red");

    Data::Level2 level;
    level.dots = {0, -1};
    level.sizey = 16;
    level.key = "k";
    level.author = "";
    // Entries of a list are written even when zero, as dropping one would shift the others. -1 is
    // widened to 64 bits before encoding, hence its ten bytes. The s suffix keeps the zero bytes,
    // at which a plain literal would be cut off when turned into a string.
    const std::string dots = "\x08\x00\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"s;
    // Fields 6, 7 and 8 as four-byte floats, which are left out unless Zeros::Write asks for them.
    const std::string zeros = "\x35\0\0\0\0\x3D\0\0\0\0\x45\0\0\0\0"s;
    // 0x4D is field 9 as a float, and 0x41800000 in little-endian order is 16. The tag A2 06
    // decodes to 802, field 100 with a length. An author set to empty text is still written, with
    // length 0.
    const std::string rest = "\x4D\0\0\x80\x41\xA2\x06\x01k\xAA\x06\0"s;
    EXPECT_EQ(DataBuilder::Serialize(level), dots + rest);
    EXPECT_EQ(DataBuilder::Serialize(level, Zeros::Write), dots + zeros + rest);

    EXPECT_EQ(DataBuilder::GetKeyImpl(typeid(Data::Root)), 3);
    EXPECT_EQ(DataBuilder::GetKeyImpl(typeid(Level)), -1);
}

// What the compiler of the wire format reads in the bytes, field by field; or why it could not.
std::string DecodedRaw(const std::string& bytes) {
    const TempFolder folder;
    const std::filesystem::path in = folder.path() / "message", out = folder.path() / "said";
    // WriteFile gives a true value on failure, not on success.
    if (WriteFile(in, bytes)) return "the bytes could not be written";
    // The bytes pass through a file because they may hold zeros, which a command line cannot
    // carry. Error output lands in the same file as the result, so the returned text also explains
    // a failure. Needs protoc on the search path.
    const std::string command =
        fmt::format("protoc --decode_raw < '{}' > '{}' 2>&1", in.string(), out.string());
    const int status = std::system(command.c_str());  // NOLINT(cert-env33-c, concurrency-mt-unsafe)
    const std::string said = ReadFile(out).value_or("");
    return status == 0 ? said : fmt::format("status {}: {}", status, said);
}

TEST(DataBuilderTest, AnotherReaderTakesTheBytesAsTheyWereMeant) {
    Data::ViaColors2 section;
    section.fromx = section.tox = 1;
    section.fromy = 2;
    section.toy = 3;
    section.colorName = "red";
    EXPECT_EQ(DecodedRaw(DataBuilder::Serialize(section)), "1: 1\n2: 2\n3: 1\n4: 3\n5: \"red\"\n");

    Data::Level2 level;
    level.dots = {0, -1};
    level.sizey = 16;
    level.key = "k";
    level.author = "";
    // Without a schema the reader cannot know signs or floats, so -1 shows as the largest unsigned
    // 64-bit number and 16 as its raw bits.
    EXPECT_EQ(DecodedRaw(DataBuilder::Serialize(level)),
              "1: 0\n1: 18446744073709551615\n9: 0x41800000\n100: \"k\"\n101: \"\"\n");
    EXPECT_THAT(DecodedRaw("\x12\x05\x08"), HasSubstr("Failed to parse"));
}

using WireFormatTest = GameTest;

TEST_F(WireFormatTest, AnotherReaderFindsEveryShippedLevel) {
    const std::string said = DecodedRaw(Resources::LoadText("Data.Root.bin").value());
    size_t levels = 0;
    for (const std::string& line : Split(said, '\n')) {
        const std::string_view field = Trim(line);
        // Field 100 is the key, which packs and colour sections carry too. A pack's key, such as
        // "packs.0", lacks ".levels."; a section's key has it but also names viaColors2. What
        // remains is one line per level.
        levels += field.starts_with("100: \"") && field.find(".levels.") != std::string_view::npos &&
                  field.find("viaColors2") == std::string_view::npos;
    }
    size_t expected = 0;
    for (const auto* packs : {&Root::Data()->packs, &Root::Data()->timeattackPacks}) {
        for (const Data::Pack2& pack : *packs) expected += pack.levels.size();
    }
    // The start of the output is shown because a failed run of protoc explains itself there.
    EXPECT_EQ(levels, expected) << said.substr(0, 200);
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_EQ(expected, 420u);
}

TEST(DataBuilderTest, ReadsSplitPackedUnknownAndRepeatedFields) {
    // Field 3 comes as 1, then 2 after a y of 9, then packed as 3 and 4, and all join one list.
    // The tag 90 03 is 400, the unknown field 50, whose value 7 is skipped.
    const auto level = Decoded<Data::Level2>("\x18\x01\x20\x09\x18\x02\x90\x03\x07\x1A\x02\x03\x04");
    EXPECT_THAT(level.x, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(level.y, ElementsAre(9));
    // A run of single entries that ends in a packed one, then the same list again after another field.
    const auto runs = Decoded<Data::Level2>("\x18\x05\x18\x06\x1A\x01\x07\x20\x01\x18\x08\x18\x09");
    EXPECT_THAT(runs.x, ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(runs.y, ElementsAre(1));
    // 0x1D announces field 3 as a four-byte number, a wire type that a list of integers does not
    // accept. The next input ends right after a tag.
    EXPECT_ANY_THROW(Decoded<Data::Level2>("\x18\x01\x1D\x00\x00\x00\x00"s));
    EXPECT_ANY_THROW(Decoded<Data::Level2>("\x18\x01\x18"));

    // Field 1 arrives twice and is merged: the text "s" from the first part stays, while the
    // number 1 is replaced by 2. The empty message between them still counts as a pack.
    const auto root = Decoded<Data::Root>("\x0A\x05\x0A\x01s\x10\x01\x12\x00\x0A\x02\x10\x02"s);
    EXPECT_EQ(root.gameData->dataString, "s");
    EXPECT_EQ(root.gameData->dataInt, 2);
    EXPECT_EQ(root.packs.size(), 1u);

    EXPECT_ANY_THROW(Decoded<Data::Root>("\x10\x01"));
    EXPECT_ANY_THROW(Decoded<Data::Root>("\x12\x05\x08"));
}

TEST_F(BoardTest, DamagedBytesAreRefusedOrDrawnButNeverCrash) {
    const std::string whole = DataBuilder::Serialize(SmallSet(), Zeros::Write);
    // A fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 dice(1);
    int refused = 0, drawn = 0;
    for (int round = 0; round < 2000; ++round) {
        // Every fourth round also cuts the message short, to one byte at least, since the next
        // line divides by its size.
        std::string bytes = whole.substr(0, round % 4 == 0 ? 1 + dice() % whole.size() : whole.size());
        bytes[dice() % bytes.size()] = static_cast<char>(dice());
        // Decoding finishes or throws before the assignment, so refused bytes leave the previous
        // data in place.
        try {
            *Root::Data() = Decoded<Data::Root>(bytes);
        } catch (const std::exception&) {
            ++refused;
            continue;
        }
        board->LoadLevel(1);
        drawn += board->GetMinMoves() > 0;
        Step();
    }
    // Both outcomes have to occur, or the rounds would have tested only one of them.
    EXPECT_GT(refused, 0);
    EXPECT_GT(drawn, 0);
}

using DataContainerTest = BoardTest;

TEST_F(DataContainerTest, DecodesOnceAndSwitchesSetsOnlyAtAReload) {
    const std::vector<int> second = Root::FindLevel(0, 1)->x;
    // Choosing a set changes nothing until Reload; the level found is still the old one, and the
    // data has been decoded just once.
    Root::SetPostfix("A");
    EXPECT_EQ(Root::FindLevel(0, 1)->x, second);
    EXPECT_EQ(Logged("Binary Loading done"), 1);
    Root::Reload();
    EXPECT_NE(Root::FindLevel(0, 1)->x, second);
    EXPECT_EQ(Logged("Data.Root.A Binary Loading done - "), 1);
    EXPECT_THAT(host.calls, ElementsAre("prefix .A"));

    Root::SetPostfix("missing");
    Root::LoadBinaryFromFile("nowhere");
    EXPECT_EQ(Root::Data(), nullptr);
    // With no data to read, loading a level must report the missing set and leave a board without
    // moves.
    board->LoadLevel(1);
    EXPECT_THAT(Errors().at(0), HasSubstr("Data.Root.missing.bin"));
    EXPECT_EQ(board->GetMinMoves(), 0);
}

using ProgressRecordTest = GameTest;

TEST_F(ProgressRecordTest, SurvivesARestartAndOnlyWhatWasReadIsSaved) {
    Prefs::SetString("packs.0.levels.1", R"({"perfect":"yes"})");
    // "yes" is no boolean, so the record reads as not perfect instead of failing.
    EXPECT_FALSE(Root::FindLevel(0, 1)->record().perfect);
    Root::FindLevel(0, 3)->record().perfect = true;
    ContextPool::SaveAllContext();
    // Levels 1 and 3 had their records read above. Level 2 was never asked for, so saving writes
    // no entry for it.
    EXPECT_THAT(Prefs::Keys(), testing::UnorderedElementsAre("packs.0.levels.1", "packs.0.levels.3"));
    EXPECT_EQ(Prefs::GetString("packs.0.levels.3"), R"({"perfect":true})");

    Restart();
    EXPECT_TRUE(Root::FindLevel(0, 3)->record().perfect);
    Data::Pack2& pack = *Root::FindPack(0);
    for (Data::Level2& level : pack.levels) {
        // Checked before each level is marked, so a single unmarked level, even the last, has to
        // keep the pack from counting as perfect.
        EXPECT_FALSE(pack.AllPerfectClear());
        level.record().perfect = true;
    }
    EXPECT_TRUE(pack.AllPerfectClear());
    // Reads the records back from storage, which drops the marks that were never saved.
    ContextPool::LoadAllContext();
    EXPECT_FALSE(pack.AllPerfectClear());

    Data::Level2 keyless;
    keyless.record().perfect = true;
    // Without a key there is nowhere to store the record, so it is logged and the number of saved
    // keys stays at two.
    keyless.SaveContext();
    EXPECT_EQ(Logged("ContextHolder key is null for Type : "), 1);
    EXPECT_EQ(Prefs::Keys().size(), 2u);
}

class WritingFileSystem final : public ResourceFileSystem {
public:
    bool Write(const std::string& name, const std::string& text) override {
        // Turns the result round: WriteFile reports an error, while callers of Write expect true
        // for success.
        return !WriteFile(PathOf(name), text);
    }
};

class AuthoringTest : public GameTest {
protected:
    AuthoringTest() { JsonFileSystem::SetFileSystem(std::make_unique<WritingFileSystem>()); }

    std::filesystem::path folder = dataFolder() / "Data/text";
};

TEST_F(AuthoringTest, SaveSetsKeysAndLoadFollowsTheLinks) {
    Data::Root root = SmallSet();
    // Save also writes into the set it is given: each key is built from the record's position,
    // down to the colour section inside a level.
    ASSERT_TRUE(Root::Save(root));
    EXPECT_EQ(root.gameData->key, "gameData");
    EXPECT_EQ(root.packs[0].levels[1].viaColors2[0].key, "packs.0.levels.1.viaColors2.0");
    EXPECT_EQ(root.timeattackPacks[0].levels[0].key, "timeattackPacks.0.levels.0");
    EXPECT_EQ(ReadFile(folder / "packageTables.txt"),
              R"([{"key":"packs.0","packIdx":0,"name":"Aries","levels":"Aries_package"}])");
    EXPECT_EQ(DataBuilder::Serialize(*Root::Load()), DataBuilder::Serialize(root));
    // One for the game data, two packs, four levels and four colour sections.
    EXPECT_EQ(ContextPool::list().size(), 11u);

    ASSERT_FALSE(WriteFile(folder / "Aries_package.txt", "[{"));
    // A damaged level file refuses the whole set. A folder that is gone, as below, counts as a
    // fresh start and gives an empty set.
    EXPECT_EQ(Root::Load(), nullptr);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Aries_package.txt")));
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(Root::Load()->packs.empty());
    EXPECT_EQ(Logged("Data.Root.Load() Fail, Making empty one"), 1);
}

TEST_F(AuthoringTest, PackNameCannotLeadOutOfTheFolder) {
    Data::Root root = SmallSet("../escaped");
    EXPECT_FALSE(Root::Save(root));
    EXPECT_FALSE(std::filesystem::exists(folder / "../escaped_package.txt"));

    // Plants a well-formed file at the forbidden place, so that Load would have something to find
    // if it followed the name there.
    ASSERT_FALSE(WriteFile(folder / "../escaped_package.txt", "[]"));
    EXPECT_TRUE(Root::Load()->packs.empty());
}

}  // namespace
}  // namespace pinloop
