/*
 * Starts the complete game for a test and gives it the moves of a player. Boot stores preferences
 * in a first short start and then launches the game proper, which reads them. After that, each
 * tap, press or change of screen ends in Settle, which steps until the front popup or screen takes
 * touches or a sheet has paused the game. Names are looked up in that same front object, so a test
 * cannot reach a screen beneath a popup.
 */
#include "screens/whole_game.h"

#include "engine/data/prefs.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/application.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "foundation/install.h"
#include "monetisation/install.h"
#include "monetisation/wallet/wallet.h"
#include "platform/control_center/game_keys.h"
#include "platform/core/platform.h"
#include "platform/install.h"
#include "puzzle/board/board.h"
#include "puzzle/install.h"
#include "screens/boot/game_scenes.h"
#include "screens/install.h"
#include "services/journal_lines.h"
#include "ui/install.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// Longer than any video, and than the pause between two.
constexpr float kVideoSeconds = 35;

// Null as long as no screen is up, which TakesTouches allows for.
SceneObject* FrontMember() { return Scene::IsPopupOpen() ? Scene::CurrentPopup() : Scene::CurrentScene(); }

}  // namespace

// With packs of 30, 42 levels become mostrun0 = 30 and mostrun1 = 12. For 0 the map is empty and
// no key is stored.
WholeGameTest::Stored WholeGameTest::Cleared(int levels) {
    Stored stored;
    for (int pack = 0; levels > 0; ++pack, levels -= Board::kMaxPackLength) {
        stored["mostrun" + std::to_string(pack)] = std::min(levels, Board::kMaxPackLength);
    }
    return stored;
}

// Returns without settling, so whoever calls it has to wait for the first screen.
void WholeGameTest::Launch() {
    Start([] {
        for (const auto install : {InstallFoundation, InstallUi, InstallPlatform, InstallMonetisation,
                                   InstallPuzzle, InstallScreens}) {
            install();
        }
        EngineScenes::Load(GameScenes::kBoot);
    });
}

void WholeGameTest::Boot(const Stored& stored) {
    Start([stored] {
        // Comes before the loop, so an entry in `stored` with the same key wins.
        Prefs::SetString(Platform::KeyOf(Platform::CONSENT::TOS_Agreed), "yes");
        for (const auto& [key, value] : stored) {
            if (const int* number = std::get_if<int>(&value)) {
                Prefs::SetInt(key, *number);
            } else {
                Prefs::SetString(key, std::get<std::string>(value));
            }
        }
    });
    Quit();
    Launch();
    Settle();
}

bool WholeGameTest::TakesTouches() {
    const SceneObject* front = FrontMember();
    // Each screen and popup must contain an object with the curtain's name, as the result of Find
    // is used unchecked.
    return front && front->activeSelf() && !Scene::IsLocked() && !Scene::IsPopupClosing() &&
           !Scene::IsPopupShowing() && !front->Find(Scene::kCurtainName)->activeSelf();
}

void WholeGameTest::Settle() {
    // An action shows its effect only after a step or so; without these, the state from before it
    // could pass as settled.
    Step(2);
    // A sheet waits for the player.
    ASSERT_TRUE(StepUntil([] { return TakesTouches() || Application::IsPaused(); }))
        << "stuck on " << ScreenName() << ' ' << PopupName();
}

void WholeGameTest::Click(std::string_view nameOrPath) {
    // A hidden part fails here, while a name that does not exist already throws in Part.
    ASSERT_TRUE(Shows(nameOrPath)) << nameOrPath << " is hidden";
    Tap(Part(nameOrPath));
    Settle();
}

void WholeGameTest::Back() {
    Advance(Scene::ESCAPE_TIME_INTERVAL + 0.1f);
    PressBack();
    Settle();
}

void WholeGameTest::WalkBackTo(const std::string& screen) {
    if (ScreenName() == "PlayScene") Click("btnPause");
    // In the order in which the screens follow each other on the way back, so one pass is enough:
    // from LevelScene the first round leads to PackageScene and the second goes on from there,
    // unless that was the goal.
    for (const char* onTheWay : {"LevelScene", "PackageScene"}) {
        if (ScreenName() == onTheWay && screen != onTheWay) Click("btnBack");
    }
    ASSERT_EQ(ScreenName(), screen);
}

void WholeGameTest::GoTo(const std::string& screen, Any param) {
    Scene::ChangeTo(screen, std::move(param));
    Settle();
}

void WholeGameTest::WatchVideo() {
    ASSERT_TRUE(StepUntil([] { return World::Find("VideoSheet"); }));
    // The same button closes a video that was watched and one that was skipped; only the time that
    // has passed makes the difference.
    Advance(kVideoSeconds);
    SkipVideo();
}

void WholeGameTest::SkipVideo() {
    ASSERT_TRUE(StepUntil([] { return World::Find("btnSheetClose"); }));
    Step();
    Tap("btnSheetClose");
    Settle();
}

std::string WholeGameTest::ScreenName() { return Scene::CurrentScene() ? Scene::CurrentScene()->name() : ""; }
std::string WholeGameTest::PopupName() { return Scene::IsPopupOpen() ? Scene::CurrentPopup()->name() : ""; }

SceneObject& WholeGameTest::Part(std::string_view nameOrPath) {
    // A name may occur twice, hidden and shown, so the active objects are tried first. The second
    // pass finds hidden ones, without which Shows could not answer false. Find is asked on every
    // object, so a path may begin at any depth.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const SceneObject* object : Ref<SceneObject>(FrontMember())->Subtree(inactive)) {
            SceneObject* found = object->Find(nameOrPath);
            if (found && (inactive == Inactive::Include || found->activeSelf())) return *found;
        }
    }
    throw std::invalid_argument(FrontMember()->name() + " has no " + std::string(nameOrPath));
}

std::string WholeGameTest::TextOf(std::string_view nameOrPath) {
    return Ref<TextMesh>(Part(nameOrPath).GetComponentInChildren<TextMesh>(Inactive::Include))->text();
}

int WholeGameTest::Coins() { return Wallet::GetItemCount(Wallet::kCoin); }

void WholeGameTest::SetCoins(int count) {
    // Only the difference is booked: from 9 to 30 gains 21, from 30 to 3 uses 27. After a gain the
    // counts are equal, so the second line does nothing.
    if (count > Coins()) Wallet::Gain(Wallet::kCoin, count - Coins());
    if (count < Coins()) Wallet::Use(Wallet::kCoin, Coins() - count);
    Wallet::Save();
}

std::vector<std::string> WholeGameTest::Events(std::string_view prefix) const {
    return JournalLines(dataFolder() / "analytics.jsonl", prefix);
}

void WholeGameTest::TearDown() {
    if (Engine::IsRunning()) {
        // A gift message must not be able to name any of them, even before it has been stored.
        const std::vector<std::string> keys = Prefs::Keys();
        // Emptied before the check, so that a key has to be recognised by its pattern and not by
        // being stored; the names were copied for that reason.
        Prefs::DeleteAll();
        for (const std::string& key : keys) EXPECT_TRUE(IsGameKey(key)) << key << " has no pattern";
    }
    UnstartedGameTest::TearDown();
    // Read after the base class has torn down, so that errors logged while the game shuts down
    // count too.
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace pinloop
