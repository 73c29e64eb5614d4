/*
 * Takes a test player through the game by tapping its buttons, and throws when there is no way on.
 * DismissUntil is the heart of it: it lets a moment pass, asks whether the goal is reached, and if
 * not taps at most one thing in front. GetToBareScreen and GetToPopup give it different goals, and
 * GoToTitle and Follow use them to move between screens. Solve clears a level with the reference
 * solver's path and checks that the board agrees.
 */
#include "app/player.h"

#include <fmt/format.h>

#include "engine/canvas/controls.h"
#include "engine/data/prefs.h"
#include "engine/runtime/time.h"
#include "engine/scene/world.h"
#include "platform/control_center/game_keys.h"
#include "puzzle/board_touches.h"
#include "puzzle/reference_solver.h"
#include "screens/play/play_scene_handler.h"
#include "screens/play/tutorial.h"
#include "services/stand_in/sheet.h"

namespace pinloop {
namespace {

constexpr float kPatienceSeconds = 60;
// A finger takes a moment from one button to the next, and every answer that is on its way arrives in it.
constexpr float kMomentSeconds = 0.2f;

// The first of these that a popup shows is the way out of it that costs nothing.
constexpr std::array kWaysOut{"btnClear", "btnSpin",   "btnContinue", "btnStay",
                              "btnLeave", "btnCenter", "btnClose"};

SceneObject* ShownPart(SceneObject& member, std::string_view name) {
    const std::vector<SceneObject*> parts = member.Subtree();
    const auto found = std::ranges::find(parts, name, &SceneObject::name);
    return found == parts.end() ? nullptr : *found;
}

// The order of kWaysOut decides, not the order within the popup: one with both btnClose and
// btnContinue is left by btnContinue.
SceneObject* WayOutOf(SceneObject& popup) {
    for (const char* name : kWaysOut) {
        if (SceneObject* button = ShownPart(popup, name)) return button;
    }
    return nullptr;
}

// Null when no consent dialog is up.
SceneObject* NextConsentControl() {
    if (SceneObject* save = World::Find("btnSave")) return save;
    SceneObject* terms = World::Find("toggleTerms");
    // The dialog is passed in several rounds. The toggle is tapped only while it is off, since a
    // second tap would turn it off again, and after that the start button is next.
    return terms && !terms->GetComponent<canvas::Toggle>()->isOn() ? terms : World::Find("btnStartPlaying");
}

}  // namespace

Board& PlayerTest::board() { return *Ref<PlaySceneHandler>(PlaySceneHandler::Instance())->board; }

void PlayerTest::GetToBareScreen() {
    // A cleared board is about to open a popup or the next level.
    DismissUntil(
        [] { return PopupName().empty() && !(ScreenName() == "PlayScene" && board().clearCondition()); });
}

void PlayerTest::GetToPopup(std::string_view popup) {
    DismissUntil([popup] { return PopupName() == popup; });
}

void PlayerTest::DismissUntil(const std::function<bool()>& arrived) {
    // At 0.2 seconds a round, 60 seconds allow about 300 rounds. The goal is tested before
    // anything is dismissed, so a popup that is itself the goal is not tapped away.
    for (const double end = Time::RealTime() + kPatienceSeconds; Time::RealTime() < end;) {
        Advance(kMomentSeconds);
        if (!Application::IsPaused() && TakesTouches() && arrived()) return;
        DismissWhatIsInFront();
    }
    GiveUp("nothing leads on");
}

// One tap at most, because that tap may change what is in front, and the next round looks afresh.
// A popup that takes no touches yet, or shows no way out, is left for a later round.
void PlayerTest::DismissWhatIsInFront() {
    if (const Sheet* sheet = Sheet::Top()) {
        const std::vector<SheetButton>& buttons = sheet->content().buttons;
        Tap(*ShownPart(sheet->object(), buttons.back().name));
    } else if (const SceneObject* control = NextConsentControl()) {
        Tap(*control);
    } else if (!PopupName().empty() && TakesTouches()) {
        if (const SceneObject* button = WayOutOf(Object(PopupName()))) Tap(*button);
    }
}

void PlayerTest::GoToTitle() {
    GetToBareScreen();
    // A lesson holds the play screen until its level is cleared, and a hint until it has been shown.
    const double end = Time::RealTime() + kPatienceSeconds;
    // Each tap is followed by GetToBareScreen, which takes the way out of whatever popup the pause
    // button opened.
    for (; ScreenName() != "IntroScene"; GetToBareScreen()) {
        if (Time::RealTime() > end) GiveUp("the back button leads nowhere");
        if (ScreenName() != "PlayScene") {
            Tap(Part("btnBack"));
        } else if (PlaySceneHandler::Instance()->tutorial->onTutorial()) {
            Solve();
        } else {
            Tap(Part("btnPause"));
        }
    }
}

void PlayerTest::OpenFirstLevel() {
    Follow("btnPackages", "PackageScene");
    Follow("btnPack0", "LevelScene");
    Follow("level1", "PlayScene");
}

void PlayerTest::Follow(std::string_view button, std::string_view toScreen) {
    Tap(Part(button));
    GetToBareScreen();
    if (ScreenName() != toScreen) GiveUp(fmt::format("{} does not lead to {}", button, toScreen));
}

void PlayerTest::Solve() {
    // The board has to be at rest and empty before the path is drawn, so a running undo is awaited
    // and earlier moves are wiped with the retry button.
    if (!StepUntil([] { return !board().onUndo(); })) GiveUp("an undo never ends");
    if (board().MoveCount() > 0) Tap(Part("btnRetry"));
    DrawPath(*this, board(), ReferenceSolver::Solve(board().level()));
    if (!board().clearCondition()) GiveUp(fmt::format("level {} is not cleared", board().levelIdx()));
}

void PlayerTest::TapWhenShown(std::string_view button) {
    if (!StepUntil([button] { return Shows(button); })) GiveUp(fmt::format("{} never shows", button));
    Advance(kMomentSeconds);
    Tap(Part(button));
}

std::vector<std::string> PlayerTest::UnprotectedKeys() {
    std::vector<std::string> keys = Prefs::Keys();
    std::erase_if(keys, IsGameKey);
    return keys;
}

void PlayerTest::GiveUp(std::string_view why) {
    // Saved before the throw, while the screen that stopped the player is still up.
    SaveScreenshot("stuck");
    throw std::runtime_error(fmt::format("Stuck on {} {}: {}", ScreenName(), PopupName(), why));
}

}  // namespace pinloop
