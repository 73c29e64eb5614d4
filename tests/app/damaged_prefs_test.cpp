/*
 * Starts the game on a preferences file full of junk, and checks that a sheet reports it, that
 * play goes on after OK, and that the next start stays silent.
 */
#include "app/game.h"
#include "engine/data/files.h"
#include "engine/scene/world.h"
#include "services/stand_in/sheet.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using DamagedPrefsTest = UnstartedGameTest;

TEST_F(DamagedPrefsTest, ThePlayerIsToldOnceAndPlaysOn) {
    // WriteFile gives something false on success. The file must be there before Start.
    ASSERT_FALSE(WriteFile(dataFolder() / "prefs.db", std::string(4096, 'x')));
    Start(StartGame);
    Step(5);
    ASSERT_NE(World::Find("DamageSheet"), nullptr);
    SaveScreenshot("damaged_prefs");
    Tap(Sheet::kOkButton);
    Step(2);
    EXPECT_FALSE(Application::IsPaused());

    Restart();
    Step(5);
    EXPECT_EQ(World::Find("DamageSheet"), nullptr);
}

}  // namespace
}  // namespace pinloop
