/*
 * Drives the level editor through its buttons and drags and compares what the board shows with
 * what the level files hold. Each test works on its own copy of the resources, so files can be
 * overwritten, broken or removed. The tests keep apart the draft on the screen and the file on the
 * disk, and follow when one is carried over to the other: by automatic saves after dot edits, by
 * the save and load buttons, and not at all by a play test. Failures are read from the log, which
 * is emptied after each look.
 */
#include <fmt/format.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "puzzle/board_touches.h"
#include "puzzle/data/data_container.h"
#include "puzzle/editor/level_editor.h"
#include "puzzle/editor/level_files.h"
#include "puzzle/flow/progress.h"
#include "screens/editor/editor_scene_handler.h"
#include "screens/play/play_scene_handler.h"
#include "screens/whole_game.h"
#include "ui/items/sprite_ui_item.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kFirstFile = "pack2/level1.txt";

// Edits a copy of the resources, on a fresh install.
class EditorTest : public WholeGameTest {
protected:
    // The configuration has to point to the copy before SetUp launches the game.
    EditorTest() {
        fs::copy(fs::canonical(config.resourceFolders.front()), resources_.path(),
                 fs::copy_options::recursive);
        config.resourceFolders.front() = resources_.path();
        config.editor = true;
    }
    // The launch is not in the constructor because a fatal assertion needs a function that returns
    // void.
    void SetUp() override {
        Launch();
        Settle();
        ASSERT_EQ(ScreenName(), "EditorScene");
    }

    static EditorSceneHandler& Screen() { return *Ref<EditorSceneHandler>(EditorSceneHandler::Instance()); }
    // Read from the board and not from the file, so a test can tell an unsaved change from a saved
    // one.
    static Path ShownPath() { return Screen().board->stroke().path(); }
    static Vec2 PointOf(Cell cell) { return ScreenPointOfCell(*Screen().board, cell); }

    fs::path PathOf(std::string_view file) const { return resources_.path() / file; }
    std::string TextIn(std::string_view file) const { return ReadFile(PathOf(file)).value(); }
    // A missing or malformed file makes value() throw, which fails the test.
    Level LevelIn(std::string_view file) const { return Level::FromJson(TextIn(file)).value(); }

    void Draw(const Path& path) {
        // Makes one drag per segment, each starting where the last one ended, since the editor
        // extends a path only from its end.
        for (size_t i = 1; i < path.size(); ++i) Drag(PointOf(path[i - 1]), PointOf(path[i]));
    }
    void DrawNew(const Path& path) {
        Click("btnNew");
        Draw(path);
    }
    // Taps halfway between the two dots, where the touch can mean only a segment.
    void Select(const Move& segment) { Tap((PointOf(segment.from) + PointOf(segment.to)) / 2.0f); }
    // Clearing the log lets the next call see only what was reported since.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = Errors();
        ClearLog();
        return errors;
    }

private:
    TempFolder resources_;
};

TEST_F(EditorTest, ALevelIsDrawnEditedSavedAndPlayTested) {
    SaveScreenshot("editor_opened");
    const std::string shipped = TextIn(kFirstFile);
    DrawNew({{1, 3}, {1, 7}, {4, 10}, {7, 7}, {7, 3}, {1, 3}});
    // Drawing alone does not write the file. The dot edits below do.
    EXPECT_EQ(TextIn(kFirstFile), shipped);

    Click("btnDotAdd");
    // The (x) in the label shows that the mode is on. It goes out by itself once a dot has been
    // added.
    EXPECT_EQ(TextOf("btnDotAdd"), "dot\nadd(x)");
    Tap(PointOf({4, 3}));
    EXPECT_EQ(TextOf("btnDotAdd"), "dot\nadd");
    // The new dot lies on the segment from 7,3 to 1,3 and splits it in two.
    EXPECT_EQ(LevelIn(kFirstFile).path(), (Path{{1, 3}, {1, 7}, {4, 10}, {7, 7}, {7, 3}, {4, 3}, {1, 3}}));

    Click("btnDotEditor");
    Drag(PointOf({4, 3}), PointOf({4, 5}));
    Click("btnDotEditor");
    Click("btnDotRemove");
    Tap(PointOf({4, 10}));
    // The dot at 4,3 has moved to 4,5. With 4,10 gone, its neighbours 1,7 and 7,7 are joined
    // directly.
    const Path answer{{1, 3}, {1, 7}, {7, 7}, {7, 3}, {4, 5}, {1, 3}};
    EXPECT_EQ(LevelIn(kFirstFile).path(), answer);

    const Move roof{{1, 7}, {7, 7}}, wall{{7, 7}, {7, 3}};
    Select(roof);
    Click("btnColor|sky");
    Click("btnSelectLine");
    Click("btnOneWay");
    Click("btnRemoveOneWay");
    Select(wall);
    Click("btnOneWay");
    SaveScreenshot("editor_edited");
    Click("btnSave");
    // Emptying the draft first proves that the path shown next comes from the file.
    Click("btnNew");
    Click("btnLoad");
    EXPECT_EQ(ShownPath(), answer);
    EXPECT_EQ(Screen().board->view().markers().size(), 1u);
    // The wall is the third step of the answer, so only the third entry is set. The roof's one-way
    // mark was removed again and leaves no trace.
    EXPECT_THAT(LevelIn(kFirstFile).attr, ElementsAre(0, 0, 1, 0, 0, 0));
    EXPECT_THAT(LevelIn(kFirstFile).viaColors2, ElementsAre(ViaColors2{1, 7, 7, 7, "sky"}));

    Click("btnPlay");
    ASSERT_EQ(ScreenName(), "PlayScene");
    const Board& played = *PlaySceneHandler::Instance()->board;
    EXPECT_EQ(played.level().x, LevelIn(kFirstFile).x);
    EXPECT_FALSE(Shows("txtTutorial"));
    SaveScreenshot("editor_play_test");
    DrawAnswer(*this, played);
    ASSERT_TRUE(StepUntil([] { return PopupName() == "ClearPopup"; }));
    Advance(2);
    Click("btnClear");
    ASSERT_TRUE(StepUntil([] { return ScreenName() == "EditorScene"; }));
    // The editor returns with the path it had before the play test.
    EXPECT_EQ(ShownPath(), answer);

    // A clear in a play test must not count as progress in the real packs.
    EXPECT_EQ(Progress::GetClearCount(), 0);
    for (const int pack : {0, 1}) EXPECT_FALSE(Root::FindLevel(pack, 0)->record().perfect);
}

TEST_F(EditorTest, APlayTestTriesWhatIsNotSavedAndGivesItBack) {
    Screen().targetLevel = EditorSceneHandler::kLevelCount;
    Click("btnNext");
    EXPECT_EQ(TextOf("txtFileName"), "level100.txt");
    Click("btnPlay");
    // Without a path there is nothing to play, and the level text says so instead of naming a
    // file.
    EXPECT_EQ(TextOf("txtLevel"), "Clear");
    Back();

    const Path sketch{{2, 2}, {5, 2}, {5, 6}};
    Draw(sketch);
    Click("btnPlay");
    EXPECT_EQ(TextOf("txtLevel"), "pack2/level100");
    Click("btnRetry");
    // The retry shows a hint for each dot of the sketch, here three.
    EXPECT_EQ(PlaySceneHandler::Instance()->board->hints().size(), sketch.size());
    Click("btnPause");
    ASSERT_EQ(ScreenName(), "EditorScene");
    EXPECT_EQ(ShownPath(), sketch);
    // The sketch went to the play test and back without being written.
    EXPECT_FALSE(fs::exists(PathOf("pack2/level100.txt")));
}

TEST_F(EditorTest, ItNeedsNoCompiledLevelsAndLeavesEvenFaultyProgressAlone) {
    Prefs::SetInt("mostrun0", 35);
    // The editor reads the level texts themselves, so it must start even when the compiled data
    // cannot be read.
    ASSERT_FALSE(WriteFile(PathOf("Data.Root.bin.bytes"), "not level data"));
    Restart();
    Settle();
    EXPECT_EQ(ShownPath(), LevelIn(kFirstFile).path());
    Click("btnPlay");
    DrawAnswer(*this, *PlaySceneHandler::Instance()->board);
    EXPECT_TRUE(StepUntil([] { return PopupName() == "ClearPopup"; }));
    // The stored value must survive both the restart and the clear unchanged.
    EXPECT_EQ(Progress::MostRun(0), 35);
}

TEST_F(EditorTest, OnlyAFinishedDragFromTheEndOfThePathDraws) {
    const Path path{{1, 1}, {3, 1}, {3, 4}};
    DrawNew(path);
    // Starts at the first dot of the path and not at its end, so it draws nothing.
    Draw({{1, 1}, {1, 5}});
    // A drag that ends where it began would make a segment of no length.
    Drag(PointOf({3, 4}), PointOf({3, 4}));
    Press(PointOf({3, 4}));
    MoveTo(PointOf({6, 6}));
    // Leaving the game ends the drag, so the release that follows must not add 6,6.
    LeaveAndReturn();
    Release();
    EXPECT_EQ(ShownPath(), path);

    // The bottom row takes no touch, so the dot passed last counts.
    DrawPath(*this, *Screen().board, {{3, 4}, {6, 1}, {6, 0}});
    EXPECT_EQ(ShownPath().back(), Cell(6, 1));

    Click("btnUndo");
    Advance(1);
    // The undo has to reach both the draft and the figure that the board is built from.
    EXPECT_EQ(Screen().editor->draft().path(), path);
    EXPECT_EQ(Screen().board->figure().answer(), path);
}

TEST_F(EditorTest, TheLogButtonsReportAndTheFirstLevelIsTheFloor) {
    // The editor opens on level 1, so this click must change nothing.
    Click("btnPrev");
    EXPECT_EQ(TextOf("txtFileName"), "level1.txt");
    Click("btnDrawMode");
    Click("btnPinEditMode");
    Click("btnScoring");
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_THAT(errors,
                ElementsAre("draw mode", "pin edit mode", testing::StartsWith("**** solve list ****\n0:")));
    EXPECT_THAT(errors.back(), HasSubstr("(True)"));

    Click("btnNew");
    Click("btnScoring");
    // An empty draft still gets the heading of the list, but no entry below it.
    EXPECT_THAT(TakeErrors(), ElementsAre("!!! level has no answer !! ", "**** solve list ****"));
    // A colour name that is not known falls back to white.
    EXPECT_EQ(EditorSceneHandler::GetStrToRGB("pink"), Colors::kWhite);
}

TEST_F(EditorTest, WithoutAutomaticSavesADotEditWaitsForTheSaveButton) {
    const std::string shipped = TextIn(kFirstFile);
    // With this flag off, the same dot edit that is otherwise saved at once stays in the draft.
    Screen().autoDotMove = false;
    const Path path = ShownPath();
    Click("btnDotRemove");
    Tap(PointOf(path[1]));
    // Counted over the whole path, since a path may visit a dot more than once.
    EXPECT_EQ(std::ranges::count(ShownPath(), path[1]), 0);
    EXPECT_EQ(TextIn(kFirstFile), shipped);
    Click("btnSave");
    EXPECT_EQ(LevelIn(kFirstFile).path(), ShownPath());
}

TEST_F(EditorTest, RopesThatCrossAtTheirMiddlesAreSelectedInTurn) {
    DrawNew({{1, 1}, {4, 4}, {4, 1}, {1, 4}});
    // Both segments have their middle at 2.5,2.5, so a tap there fits either of them.
    const Move rising{{1, 1}, {4, 4}}, falling{{4, 1}, {1, 4}};
    for (const Move& expected : {rising, falling, rising}) {
        // The tap is the same each time. The second moves the selection to the other rope, and the
        // third returns it to the first.
        Select(rising);
        EXPECT_EQ(Screen().editor->selection(), expected);
    }
}

TEST_F(EditorTest, EveryShippedLevelSurvivesLoadAndSaveAndPassesTheChecker) {
    int levels = 0;
    for (const std::string& pack : LevelFiles::PackFolders()) {
        for (int number = 1; number <= Board::kMaxPackLength; ++number, ++levels) {
            const std::string file = fmt::format("{}/level{}.txt", pack, number);
            const Level before = LevelIn(file);
            Screen().packName = pack;
            Screen().targetLevel = number;
            // The level must be loaded before its file is removed. With the file gone, whatever is
            // read afterwards can only come from the save.
            Screen().InvalidateLevel();
            fs::remove(PathOf(file));
            // Sends the click straight to the handler instead of tapping the button, so a single
            // step per level is enough.
            Screen().object().SendMessage("OnClick",
                                          Ref<SpriteUIItem>(Part("btnSave").GetComponent<SpriteUIItem>()));
            Step();

            const Level after = LevelIn(file);
            const Path path = before.path();
            ASSERT_EQ(after.path(), path) << file;
            for (size_t i = 0; i + 1 < path.size(); ++i) {
                const Move move{path[i], path[i + 1]};
                // Only the one-way mark and the colours have to survive. Other attribute values
                // may differ, and the entry of the last dot, where no step begins, is not
                // compared.
                ASSERT_EQ(after.attr[i] == ONE_WAY, before.attr[i] == ONE_WAY) << file;
                ASSERT_EQ(after.GetSectorColor(move), before.GetSectorColor(move)) << file;
            }
        }
    }
    // Guards against a loop that passes because it found too few packs or levels.
    EXPECT_EQ(levels, 420);
    Click("btnLevelChecker");
    EXPECT_EQ(TextOf("txtStatus"), "Every level file is sound");
}

TEST_F(EditorTest, TheCheckerNamesWrongLevelsAndStopsAtAMissingOne) {
    Click("btnPrevPack");
    DrawNew({{1, 1}, {1, 5}, {3, 3}});
    Click("btnDotEditor");
    // The moved dot comes to lie on the first segment, which runs from 1,1 to 1,5. The level is
    // saved all the same, and the status names the fault.
    Drag(PointOf({3, 3}), PointOf({1, 3}));
    EXPECT_THAT(TextOf("txtStatus"), HasSubstr("passes over 1,3"));
    // This is valid JSON but no level, so the log gets the reading error as well as the verdict.
    ASSERT_FALSE(WriteFile(PathOf("pack12/level2.txt"), "[]"));
    fs::remove(PathOf("pack12/level3.txt"));
    fs::remove(PathOf("pack12/level4.txt"));

    Click("btnLevelChecker");
    // Only level3 is reported missing, although level4 is gone too: the checker stops at the first
    // gap.
    EXPECT_THAT(TakeErrors(), ElementsAre("pack1/level1..is wrong level", HasSubstr("pack12/level2.txt"),
                                          "pack12/level2..is wrong level", "pack12/level3..not located!"));
}

TEST_F(EditorTest, AMalformedFileIsReplacedOnlyByTheSaveButton) {
    // The first text breaks off in the middle. The second can be parsed, but has two x values and
    // only one y.
    for (const char* text : {"{\"x\": [1,", R"({"dots": [0], "attr": [0], "x": [1, 2], "y": [1]})"}) {
        ASSERT_FALSE(WriteFile(PathOf(kFirstFile), text));
        Click("btnLoad");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kFirstFile)));
        EXPECT_THAT(ShownPath(), IsEmpty());

        Draw({{1, 1}, {1, 5}});
        Click("btnDotAdd");
        Tap(PointOf({1, 3}));
        // A dot edit normally saves at once. Here it must not, or the contents of the malformed
        // file would be lost without being asked for.
        EXPECT_EQ(TextIn(kFirstFile), text);
        Click("btnSave");
        EXPECT_EQ(LevelIn(kFirstFile).path(), (Path{{1, 1}, {1, 3}, {1, 5}}));
    }
}

TEST_F(EditorTest, ASaveThatFailsKeepsTheFileAndTheDraft) {
    const std::string shipped = TextIn(kFirstFile);
    Click("btnNew");
    Click("btnSave");
    // An empty draft is refused before it can replace the file.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("save fail null data{")));

    // A folder in the place of the temporary file stops even a user who may write anywhere.
    fs::create_directory(PathOf(kFirstFile) += ".tmp");
    const Path path{{1, 1}, {1, 5}};
    Draw(path);
    Click("btnSave");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level1.txt was not written")));
    EXPECT_THAT(TextOf("txtStatus"), HasSubstr("failed"));
    // The write goes through a temporary file, so a failure there leaves the level as it was.
    EXPECT_EQ(TextIn(kFirstFile), shipped);
    EXPECT_EQ(ShownPath(), path);
}

TEST_F(EditorTest, TheExportKeepsEveryPackInsideItsFolder) {
    Root::Data()->packs.resize(2);
    // Underscores, the space and the slashes are dropped from the folder name and the dots stay,
    // which gives abc....up. Without slashes the name cannot lead out of the export folder.
    Root::FindPack(1)->name = "a_b c/../../up";
    // Index 29 is the thirtieth level and is exported as 30.txt. Its empty author must come out as
    // unknown.
    Root::FindLevel(1, 29)->author = "";
    Click("btnAuthorAllLevel");

    const fs::path folder = dataFolder() / "Assets/Data/text/MASTER/MASTER/000_NORMAL";
    EXPECT_TRUE(fs::exists(folder / "000_Aries/1.txt"));
    const Json last = ParseJson(ReadFile(folder / "001_abc....up/30.txt").value()).value();
    EXPECT_EQ(last.at("author"), "unknown");
    EXPECT_EQ(last.at("x").get<std::vector<int>>(), Root::FindLevel(1, 29)->x);
}

}  // namespace
}  // namespace pinloop
