/*
 * Drives a running game with random deeds, all drawn from one seeded generator, so a seed repeats
 * its choices only while the order and number of rolls stay the same. Act picks a weighted deed,
 * performs it through a member pointer and then lets a random number of frames pass. The helpers
 * that choose a target fall back on one another, from a dot to a button and from a button to any
 * point, so a deed finds something to aim at on every screen. Fingers may stay down from one deed
 * to the next, until LetGo lifts them.
 */
#include "app/monkey.h"

#include <fmt/format.h>

#include "engine/canvas/controls.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/world.h"
#include "puzzle/board_touches.h"
#include "puzzle/reference_solver.h"
#include "services/stand_in/sheet.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr int kFingers = 2;

constexpr std::array kScreenSizes{Vec2i{540, 960}, Vec2i{360, 640},  Vec2i{360, 840},
                                  Vec2i{600, 800}, Vec2i{720, 1280}, Vec2i{181, 333}};
// Ads and purchases are what the screens wait for, so they come up more often.
constexpr std::array kServices{"ads",          "ads",          "ads",           "purchases",
                               "purchases",    "purchases",    "analytics",     "businessAnalytics",
                               "attribution",  "remoteConfig", "push",          "helpDesk",
                               "gameServices", "socialLogin",  "plugin",        "advertisingId",
                               "backendCheck", "rotationLock", "notifications", "crashReports"};
// Three of the six are ok, so a broken service has an even chance of working again when it is next
// picked.
constexpr std::array kOutcomes{"ok", "ok", "ok", "fail", "cancel", "offline"};

// Chance alone seldom gets through these, to a time attack and to the videos.
constexpr std::array kRareButtons{"btnLeft",       "btnRight",          "btnReward",  "btnSpin2x",
                                  "BtnTimeAttack", "btnDailyChallenge", "btnPackages"};

// Null unless a level is on the screen.
const Board* ShownBoard() {
    const Board* board = Board::Instance();
    return board && board->object().activeInHierarchy() && !board->hints().empty() ? board : nullptr;
}

// Null before the first screen.
SceneObject* Front() {
    // A sheet is taken before a popup, and a popup before the screen, so the result is whatever
    // lies on top.
    if (Sheet::Top()) return &Sheet::Top()->object();
    return Scene::IsPopupOpen() ? Scene::CurrentPopup() : Scene::CurrentScene();
}

bool IsButton(const SceneObject* object) {
    return (object->GetComponent<SpriteUIItem>() || object->GetComponent<canvas::Selectable>()) &&
           View::Showing(*object);
}

}  // namespace

Monkey::Monkey(TestGame& game, int seed, Habits habits) : game_(game), dice_(seed), habits_(habits) {}

// The roll for a restart is made only if the habits allow one and the game is not already
// quitting. A restart is not among the weighted deeds, so it comes here or in LetGo.
void Monkey::Act() {
    // The title's exit popup quits the game.
    if (game_.engine().quitting() || (habits_.restarts && OneIn(250))) Restart();

    // Read after any restart, so that the difference covers the deed and its pause alone, whatever
    // a restart does to the count.
    const int64_t firstFrame = Time::FrameCount();
    const Deed& deed = ChooseDeed();
    Log::Info(fmt::format("Monkey, frame {}: {}", frames_, deed.name));
    (this->*deed.perform)();
    Pause();
    frames_ += Time::FrameCount() - firstFrame;
}

// A quitting game is restarted first, so that the focus and the fingers are given back to a game
// that runs.
void Monkey::LetGo() {
    if (game_.engine().quitting()) Restart();
    game_.backend().windowState.focused = true;
    for (int finger = 0; finger < kFingers; ++finger) game_.Release(finger);
}

const Monkey::Deed& Monkey::ChooseDeed() {
    static constexpr Deed kDeeds[] = {
        {80, "taps a button", &Monkey::TapButton},
        {25, "seeks a rare button", &Monkey::SeekRareButton},
        {8, "taps a dot", &Monkey::TapDot},
        {6, "taps anywhere", &Monkey::TapAnywhere},
        {6, "taps within one frame", &Monkey::TapWithinOneFrame},
        {5, "holds a finger down", &Monkey::HoldFinger},
        {5, "lifts a finger", &Monkey::LiftFinger},
        {5, "drags", &Monkey::Drag},
        {6, "scribbles", &Monkey::Scribble},
        {30, "draws a solution", &Monkey::DrawSolution},
        {2, "turns the mouse wheel", &Monkey::TurnWheel},
        {14, "presses back", &Monkey::PressBack},
        {7, "waits", &Monkey::Wait},
        {4, "stalls a frame", &Monkey::Stall},
        {4, "leaves and returns", &Monkey::LeaveAndReturn},
        {2, "takes the focus", &Monkey::ToggleFocus},
        {2, "resizes", &Monkey::Resize},
        {2, "changes the date", &Monkey::ChangeDate},
        {4, "changes a service", &Monkey::ChangeService},
        {1, "looks", &Monkey::DrawFrames},
    };
    // The weights add up to 218, so the roll is 0 to 217. A roll of 104 becomes 24 after the first
    // deed and -1 after the second, which picks the rare button. As the roll is below the total,
    // the search finds a deed before the table ends.
    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    int roll = Below(total);
    return *std::ranges::find_if(kDeeds, [&roll](const Deed& deed) { return (roll -= deed.weight) < 0; });
}

// Often none at all: most faults hide in the frames while something opens or closes.
void Monkey::Pause() { game_.Step(Below(AnyOf(std::array{1, 4, 20, 50}))); }

// Now and then beyond the edges, as a captured mouse is.
Vec2 Monkey::AnyPoint() {
    // Each share is -10 to 109 percent, so on a screen 540 wide x runs from -54 to 588.6.
    const Vec2 share{Below(120) - 10, Below(120) - 10};
    return share / 100.0f * Vec2(game_.backend().windowState.screenSize);
}

// Mostly of what is in front, but also of what lies beneath it and ought to be deaf.
Vec2 Monkey::AnyButton() {
    // Searches the whole world one time in four, and also before the first screen, when Front() is
    // null.
    std::vector<SceneObject*> buttons = Front() && !OneIn(4) ? Front()->Subtree() : World::Objects();
    std::erase_if(buttons, std::not_fn(IsButton));
    if (buttons.empty()) return AnyPoint();
    const SceneObject& button = *AnyOf(buttons);
    Log::Info("Monkey aims at " + button.name());
    return TestGame::ScreenPointOf(button);
}

Vec2 Monkey::AnyDot() {
    const Board* board = ShownBoard();
    return board ? ScreenPointOfCell(*board, AnyOf(board->figure().answer())) : AnyButton();
}

void Monkey::TapAt(Vec2 point) {
    game_.Press(point);
    game_.Step(Below(8));
    game_.Release();
}

// Each button that is found gets an even chance, in the order of the table. With three of them
// present the odds are 1/2, 1/4 and 1/8, and in the remaining case nothing is tapped.
void Monkey::SeekRareButton() {
    for (const char* name : kRareButtons) {
        if (const SceneObject* button = World::Find(name); button && OneIn(2))
            return TapAt(TestGame::ScreenPointOf(*button));
    }
}

// The events go straight to the back-end with no step between them, so one to three whole taps
// arrive in a single frame.
void Monkey::TapWithinOneFrame() {
    const Vec2 point = AnyButton();
    for (int taps = 1 + Below(3); taps > 0; --taps) {
        game_.backend().Send(FingerEvent{FingerEvent::Kind::Press, 0, point});
        game_.backend().Send(FingerEvent{FingerEvent::Kind::Release, 0, point});
    }
    game_.Step();
}

void Monkey::HoldFinger() {
    const Vec2 point = OneIn(3) ? AnyDot() : AnyButton();
    game_.Press(point, Below(kFingers));
}

// Sometimes in the very frame in which the back key is let go.
void Monkey::LiftFinger() {
    if (OneIn(3)) {
        game_.backend().Send(KeyEvent{Key::Escape, true});
        game_.Step();
        game_.backend().Send(KeyEvent{Key::Escape, false});
    }
    game_.Release(Below(kFingers));
}

void Monkey::Drag() {
    const Vec2 from = OneIn(2) ? AnyButton() : AnyPoint();
    const Vec2 to = AnyPoint();
    game_.Drag(from, to, 1 + Below(15));
}

void Monkey::Scribble() {
    game_.Press(AnyDot());
    // From 0 to 19 moves, each to a dot chosen anew, so the stroke may jump across the board or
    // come back to a dot it has left.
    for (int moves = Below(20); moves > 0; --moves) game_.MoveTo(AnyDot());
    game_.Release();
}

// A stroke that is in the way is wiped with the retry button first. Some solutions are left unfinished.
void Monkey::DrawSolution() {
    const Board* board = ShownBoard();
    // With no level, a cleared one, or something in front of it, there is nothing to draw on, and
    // the deed becomes a tap.
    if (!board || board->clearCondition() || Front() != Scene::CurrentScene()) return TapButton();
    // HoldFinger may have left the second finger down.
    game_.Release(1);
    if (const SceneObject* retry = World::Find("btnRetry"); retry && board->MoveCount() > 0)
        game_.Tap(*retry);
    Path solution = ReferenceSolver::Solve(board->level());
    // A solution of 12 cells is cut to between 1 and 12, so now and then it stays whole. Below
    // takes a remainder by its limit, so the solution must not be empty.
    if (OneIn(5)) solution.resize(1 + Below(solution.size()));
    DrawPath(game_, *board, solution);
}

void Monkey::TurnWheel() {
    game_.backend().Send(WheelEvent{static_cast<float>(Below(7) - 3)});
    game_.Step();
}

// Long enough for a video to pay, and for a time attack to run out. Few frames are spent on it.
void Monkey::Wait() {
    // At 0.1 seconds a frame the longest wait, 65 seconds, takes about 650 frames. The usual
    // length must come back afterwards, or every later deed would run in coarse steps.
    const double usual = std::exchange(game_.backend().frameSeconds, 0.1);
    game_.Advance(AnyOf(std::array{1.0f, 2.0f, 6.0f, 6.0f, 6.0f, 65.0f}));
    game_.backend().frameSeconds = usual;
}

void Monkey::Stall() {
    // Zero gives a frame in which no time passes, the other two a sudden jump.
    const double usual = std::exchange(game_.backend().frameSeconds, AnyOf(std::array{0.0, 0.3, 2.0}));
    game_.Step();
    game_.backend().frameSeconds = usual;
}

// 90000 seconds are 25 hours, so the longest absence ends on another date.
void Monkey::LeaveAndReturn() { game_.LeaveAndReturn(AnyOf(std::array{0.1f, 10.0f, 400.0f, 90000.0f})); }

void Monkey::ToggleFocus() {
    game_.backend().windowState.focused = false;
    game_.Step(1 + Below(10));
    game_.backend().windowState.focused = true;
}

// The size is also kept in game_.screenSize, to which the monkey's test returns after measuring at
// small sizes.
void Monkey::Resize() { game_.backend().SetScreenSize(game_.screenSize = AnyOf(kScreenSizes)); }

void Monkey::ChangeDate() {
    // Offsets run from -12 to 12 hours. A jump of 9000 hours is 375 days, so it lands in another
    // year, ahead or behind.
    game_.backend().utcOffset = std::chrono::hours(Below(25) - 12);
    game_.SetDate(Time::LocalNow() +
                  std::chrono::hours(AnyOf(std::array{24, 24, 7 * 24, 9000, -1, -24, -9000})));
}

void Monkey::ChangeService() {
    const auto set = [this](const std::string& key, const Settings::Value& value) {
        Log::Info("Monkey changes " + key);
        // Written both to the live Settings and to the test game's own map, so that the two agree.
        Settings::Set(key, game_.settings[key] = value);
    };
    if (OneIn(4)) return set("standIn.latencySeconds", AnyOf(std::array{0.0, 0.05, 0.05, 0.5, 3.0}));
    if (OneIn(8)) return set("standIn.purchaseApprovalSeconds", AnyOf(std::array{0.0, 0.0, 4.0}));
    // Slow answers and late approvals, above, can come to every monkey. Failures and a lost
    // connection come only to one whose habits allow them.
    if (!habits_.breaksServices) return;
    if (OneIn(6)) return set("device.online", !OneIn(3));
    const std::string service = AnyOf(kServices);
    set("standIn." + service, std::string(AnyOf(kOutcomes)));
}

void Monkey::DrawFrames() {
    game_.backend().drawEveryFrame = true;
    game_.Step(3);
    game_.backend().drawEveryFrame = false;
}

void Monkey::Restart() {
    // A game that is already quitting is restarted and not crashed. Otherwise the odds are even.
    const bool crash = !game_.engine().quitting() && OneIn(2);
    Log::Info(crash ? "Monkey crashes the game" : "Monkey restarts the game");
    crash ? game_.CrashAndRestart() : game_.Restart();
}

}  // namespace pinloop
