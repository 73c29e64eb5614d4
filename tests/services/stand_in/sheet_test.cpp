/*
 * Checks that sheets pause the game, stack, count down, scroll and close as their buttons, the
 * back key and the clock ask. Question builds a sheet whose button and back actions append a line
 * to the shared `events`, so a test acts like a player and then compares `events` with the exact
 * list it expects. Steps between the action and the comparison give the engine frames in which to
 * show or remove a sheet. The last test reaches a sheet through Browser instead, and also looks at
 * what the backend was asked to open.
 */
#include "services/stand_in/sheet.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "services/stand_in/browser.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SheetTest : public GameTest {
protected:
    Action Note(const std::string& what) {
        // The action keeps a pointer to the fixture, so it must not run after `events` is gone.
        // TearDown quits the engine before that.
        return [this, what] { events.push_back(what); };
    }

    SheetContent Question(const std::string& name) {
        return {.name = name,
                .title = "30 coins",
                .notice = "Test purchase: no money is charged",
                .body = "USD 0.99",
                .buttons = {{"btnNo", "Cancel", Note(name + " no")}, {"btnYes", "Buy", Note(name + " yes")}},
                .onCancel = Note(name + " back")};
    }

    std::vector<std::string> events;
};

TEST_F(SheetTest, PausesTheGameUntilAButtonClosesIt) {
    Sheet::Show(Question("buy"));
    Step(2);
    EXPECT_TRUE(Application::IsPaused());
    SaveScreenshot("sheet_question");

    Tap("btnYes");
    Step(2);
    EXPECT_THAT(events, ElementsAre("buy yes"));
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(World::Find("buy"), nullptr);
}

TEST_F(SheetTest, OnlyTheSheetInFrontTakesTheBackKeyAndTaps) {
    Sheet::Show(Question("first"));
    Sheet::Show(Question("second"));
    Step(2);
    PressBack();
    Step(2);
    EXPECT_THAT(events, ElementsAre("second back"));
    // The first sheet is still open underneath, so closing the second must not resume the game.
    EXPECT_TRUE(Application::IsPaused());

    Tap("btnNo");
    // No extra Step is needed: Tap itself runs frames up to and including the release.
    EXPECT_THAT(events, ElementsAre("second back", "first no"));
    EXPECT_EQ(Sheet::Top(), nullptr);
}

TEST_F(SheetTest, TheCountdownEndsOnceAndLeavesTheSheetOpen) {
    Sheet::Show({.title = "Video",
                 .notice = "Test ad",
                 .buttons = {{"btnClose", "Close early", Note("closed")}},
                 .countdownSeconds = 3,
                 .onCountdownEnd = [this](Sheet& sheet) {
                     events.emplace_back("ended");
                     sheet.SetButtonLabel("btnClose", "Collect");
                 }});
    Advance(1.5f);
    SaveScreenshot("sheet_countdown");
    EXPECT_THAT(events, IsEmpty());

    // The total is now 4.5 s, well past the 3 s countdown, so a callback that ran in every later
    // frame would show up as further "ended" entries.
    Advance(3);
    // Found by its object name, which the new label "Collect" does not change.
    Tap("btnClose");
    EXPECT_THAT(events, ElementsAre("ended", "closed"));
}

TEST_F(SheetTest, ALongSheetKeepsItsButtonOnTheScreen) {
    // Enough rows to need more height than the screen has, which is what could push the button off
    // the bottom edge, where y is 0.
    const std::vector<SheetRow> rows(24, {"Aries", "Unlocked", "Clear the whole pack"});
    Sheet::ShowMessage({.title = "Achievements", .rows = rows, .onCancel = Note("closed")});
    Step(2);
    SaveScreenshot("sheet_rows");
    EXPECT_GT(ScreenPointOf(Object(Sheet::kOkButton)).y, 0);
    Tap(Sheet::kOkButton);
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(SheetTest, TheBrowserSaysSoWhenAnAddressHasNoHost) {
    for (const char* url :
         {"", "/faq/?os=Android", "https:///faq/", "mailto:?subject=a", "file:///etc/passwd"}) {
        Browser::Open(url);
        Step(2);
        // Stops the test here, since the tap below throws when there is no button to find.
        ASSERT_NE(World::Find("UnavailablePageSheet"), nullptr) << url;
        SaveScreenshot("sheet_no_page");
        Tap(Sheet::kOkButton);
    }
    Browser::Open("https://help.example/faq/");
    Browser::Open("mailto:a@help.example");
    // The exact list also proves that none of the addresses in the loop reached the backend.
    EXPECT_THAT(backend().openedUrls, ElementsAre("https://help.example/faq/", "mailto:a@help.example"));
    EXPECT_EQ(Sheet::Top(), nullptr);
}

}  // namespace
}  // namespace pinloop
