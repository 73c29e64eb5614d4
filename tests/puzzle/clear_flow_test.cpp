// From a clear to whatever comes next.
#include "engine/data/prefs.h"
#include "puzzle/board_fixture.h"
#include "puzzle/flow/pack_prompts.h"
#include "puzzle/flow/progress.h"
#include "puzzle/flow/selection.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;
using enum POPUP_TYPE;
using enum CLICK_INFO;

class ClearFlowTest : public BoardTest {
protected:
    // Empties the host's records first, so the checks that follow see only what this clear caused
    // and nothing from loading the level. The wait of 1.1 seconds outlasts the celebration. The
    // popup's callback is taken out of the host before it runs, so a later clear cannot run a
    // stale one; when no popup opened, as in a play test, there is nothing to close.
    void Clear() {
        host.calls.clear();
        host.messages.clear();
        DrawAnswer(*this, *board);
        Advance(1.1f);
        if (host.closeClearPopup) std::exchange(host.closeClearPopup, nullptr)();
    }

    Selection& selection = Selection::Get();
};

TEST_F(ClearFlowTest, LeadsToTheNextLevelPackOrScreen) {
    const auto score = [](int total) { return fmt::format("score {} com.zentro.ap.pinloop.lb", total); };
    const std::string end = "end true 1";
    struct Case {
        // `mostRun` is the record before the clear. A level above it counts as a first clear and
        // sends a score; a level at or below it is a replay and sends none.
        int pack, level, mostRun;
        Calls calls;
        std::vector<POPUP_TYPE> messages = {};
        bool demo = false;
        size_t packLength = 30;
    };
    // Level 30 over a record of 29 ends a pack of 30, so PACKAGE_CLEAR shows and the selection
    // moves on by one pack; from pack 11 the way leads to PackageScene instead of into a pack.
    // Replaying 30 over 30 shows no message and keeps the selection. The row with 12 levels proves
    // that the end comes from the pack's length. In the demo rows level 2 still leads to 3, but 3
    // leads to PackageScene although the pack has 30 levels.
    const std::vector<Case> cases{
        {0, 1, 0, {"first clear 1", score(1), end, "label 2", "start 0 Aries 2"}},
        {2, 5, 7, {"replay 5", end, "label 6", "start 2 Gemini 6"}},
        {1, 30, 29, {"first clear 30", score(30), end, "label 31", "enter 1"}, {PACKAGE_CLEAR}},
        {2, 30, 29, {"first clear 30", score(30), end, "label 31", "enter 1"}, {PACKAGE_CLEAR, HAVING_RUN}},
        {11,
         30,
         29,
         {"first clear 30", score(30), end, "label 31", "PackageScene"},
         {PACKAGE_CLEAR, HAVING_RUN}},
        {1, 30, 30, {"replay 30", end, "label 31", "PackageScene"}},
        {0, 12, 12, {"replay 12", end, "label 13", "PackageScene"}, {}, false, 12},
        {3, 2, 2, {"replay 2", end, "label 3", "start 3 Cancer 3"}, {}, true},
        {3, 3, 3, {"replay 3", end, "label 4", "PackageScene"}, {}, true},
    };
    for (const Case& each : cases) {
        // Has to come before SetMostRun, which it would otherwise undo; it also keeps one case's
        // saved values out of the next.
        Prefs::DeleteAll();
        Progress::SetMostRun(each.pack, each.mostRun);
        selection.selectPackageIdx = each.pack;
        selection.onDemo = each.demo;
        board->pack1.resize(each.packLength);
        board->LoadLevel(each.level);
        Clear();
        EXPECT_EQ(host.calls, each.calls);
        EXPECT_EQ(host.messages, each.messages);
        // A replay must not lower the record: level 5 over 7 leaves 7, while level 1 over 0 stores
        // 1.
        EXPECT_EQ(Prefs::GetInt(fmt::format("mostrun{}", each.pack)), std::max(each.level, each.mostRun));
        EXPECT_EQ(selection.selectPackageIdx, each.pack + (each.messages.empty() ? 0 : 1));
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ClearFlowTest, OffersTheDailyRewardAndSavesProgressAtOnce) {
    host.dailyRewardDue = true;
    board->LoadLevel(1);
    Clear();
    EXPECT_THAT(host.calls, testing::Contains("DailyRewardPopup"));
    // The record has to be in storage by now, since nothing between the clear and the crash asks
    // for a save.
    CrashAndRestart();
    EXPECT_EQ(Progress::MostRun(0), 1);
}

TEST_F(ClearFlowTest, LevelLoadedDuringTheCelebrationIsNotCleared) {
    board->LoadLevel(1);
    DrawAnswer(*this, *board);
    // Shorter than the 1.1 seconds that Clear waits, so the celebration of level 1 is still
    // pending when level 7 loads. The two seconds after that would be ample for it to open its
    // popup if the load had not cancelled it.
    Advance(0.9f);
    board->LoadLevel(7);
    Advance(2);
    EXPECT_FALSE(host.closeClearPopup);
}

TEST_F(ClearFlowTest, TimeAttackAdvancesKeepsItsRecordAndEnds) {
    selection.selectPackageIdx = Selection::kTimeAttack;
    selection.timeAttackLevels.assign(Selection::timeAttackMaxLevel, {0, 0});
    // The first clear moves on to slot 1, where {-2, 7} has to lead to levels[7] of
    // timeattackPacks[1].
    selection.timeAttackLevels[1] = {-2, 7};
    // The first clear does not beat a record of 2, so the flag stays off; the second one does, and
    // 3 is stored.
    Progress::SetBestReachTimeAttack(2);
    board->LoadLevel(Selection::kTimeAttack);

    Clear();
    EXPECT_THAT(host.calls, ElementsAre("end true 1", "start -100 Time Attack -100", "run goes on"));
    EXPECT_EQ(board->level().x, Root::Data()->timeattackPacks[1].levels[7].x);
    EXPECT_FALSE(selection.timeAttackRecordNew);
    Clear();
    EXPECT_TRUE(selection.timeAttackRecordNew);
    EXPECT_EQ(Prefs::GetInt("bestReachTimeAttack"), 3);

    // On the last slot there is no next level to start, so the clear reports the end of the run,
    // yet the current level can still be loaded afterwards.
    selection.timeAttackIdx = Selection::timeAttackMaxLevel - 1;
    Clear();
    EXPECT_THAT(host.calls, ElementsAre("end true 1", "run ends"));
    board->LoadLevel(Board::kCurrentLevel);
    EXPECT_EQ(board->GetMinMoves(), 3);
}

// Hands the board the same three-dot level whatever number is loaded, and lists the callbacks in
// order of arrival, so a test can tell which role received the touches.
class OneLevelEditor final : public Trackable, public BoardEditor {
public:
    std::optional<Level> ReadLevel(const Board&) override { return LevelOf({{1, 1}, {4, 1}, {4, 3}}); }
    void OnLevelDrawn(Board& board) override { board.SetStroke(board.figure().answer()); }
    void OnDownButton(Board&, Vec2) override { calls.push_back("down"); }
    void OnHoldButton(Board&, Vec2) override { calls.push_back("hold"); }
    void OnUpButton(Board&, Vec2) override { calls.push_back("up"); }
    void OnPlayTestCleared() override { calls.push_back("cleared"); }

    Calls calls;
};

TEST_F(ClearFlowTest, EditorTakesTheTouchesAndItsPlayTestLeavesProgressAlone) {
    OneLevelEditor editor;
    board->SetEditor(editor, EditorRole::Editing);
    board->LoadLevel(50);
    // The ropes expected here are those that OnLevelDrawn set from the answer; the player's stroke
    // adds none, because an editor in the Editing role gets the touches.
    Draw({{4, 3}, {1, 1}});
    EXPECT_THAT(RopeNames(), ElementsAre("1,1|4,1|", "4,1|4,3|"));

    board->SetEditor(editor, EditorRole::PlayTest);
    board->LoadLevel(50);
    Clear();
    // "down", "hold" and "up" all come from the single two-cell stroke made while editing. The
    // play test's own touches go to the board, so it adds only "cleared".
    EXPECT_THAT(editor.calls, ElementsAre("down", "hold", "up", "cleared"));
    EXPECT_THAT(host.calls, ElementsAre("replay 50"));
    EXPECT_THAT(Prefs::Keys(), IsEmpty());
}

TEST_F(ClearFlowTest, RatingPromptStopsOnceThePlayerHasGoneSomewhere) {
    struct Case {
        std::vector<CLICK_INFO> answers;
        std::vector<POPUP_TYPE> messages;
        Calls calls = {};
    };
    const std::vector<Case> cases{
        {{CLOSE}, {HAVING_RUN}},
        {{POSITIVE, NEGATIVE}, {HAVING_RUN, RATE_US}},
        {{NEGATIVE, NEGATIVE}, {HAVING_RUN, SEND_US_FEEDBACK}},
        {{POSITIVE, POSITIVE}, {HAVING_RUN, RATE_US}, {"recover tillbox", "review page"}},
        {{NEGATIVE, POSITIVE}, {HAVING_RUN, SEND_US_FEEDBACK}, {"recover support"}},
    };
    Settings::Set("support.mail", "help@pinloop.example");
    for (const Case& each : cases) {
        Prefs::DeleteAll();
        host = {};
        host.answers = each.answers;
        int done = 0;
        // The callback must run whether or not a prompt appears, because it carries the flow
        // onwards; hence two calls in every case.
        TryRate([&] { ++done; });
        EXPECT_EQ(host.messages, each.messages);
        EXPECT_EQ(host.calls, each.calls);
        host.messages.clear();
        TryRate([&] { ++done; });
        // The second attempt stays silent only if the first one led to the review page or to
        // support. After a refusal it asks again.
        EXPECT_EQ(host.messages.empty(), !each.calls.empty());
        EXPECT_EQ(done, 2);
    }
    // Just one of the cases opens an address. The subject reads "[pinloop/1.0 b&c/Android]" once
    // decoded; a bare & would end it and begin another field of the mail link.
    EXPECT_THAT(backend().openedUrls,
                ElementsAre("mailto:help@pinloop.example?subject=%5Bpinloop%2F1.0%20b%26c%2FAndroid%5D"));
}

TEST_F(ClearFlowTest, TheGameAsShippedAddressesNoMail) {
    OpenSupportMail();
    EXPECT_THAT(backend().openedUrls, testing::IsEmpty());
    EXPECT_NO_THROW(Object("UnavailablePageSheet"));
}

}  // namespace
}  // namespace pinloop
