// The whole game's own work in a frame, on the main thread: update and draw list.

#include <benchmark/benchmark.h>

#include <ctime>

#include "app/game.h"
#include "engine/data/prefs.h"
#include "engine/render/compositor.h"
#include "engine/runtime/state.h"
#include "puzzle/board_touches.h"
#include "puzzle/flow/popup_param.h"
#include "puzzle/flow/selection.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

// A drag takes a tenth of a second to go from one cell to the next at 60 frames a second.
constexpr int kFramesPerMove = 6;
constexpr int kFramesPerSecond = 60;

// CPU time of the calling thread alone, so sleeping, waiting and the work of other threads do not
// count. Two seconds and 500,000 ns give 2000.5.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A returning player's game, drawn every frame, that keeps the cost of each frame.
class TimedGame final : public TestGame {
public:
    // The prefs are written before StartGame, so the game starts with them in place. The two
    // seconds that follow bypass Time and leave no samples.
    explicit TimedGame(Vec2i size) {
        screenSize = size;
        Start([] {
            Prefs::SetString("TOS_Agreed", "yes");
            Prefs::SetInt("mostrun0", 9);
            StartGame();
        });
        backend().drawEveryFrame = true;
        Advance(2);
    }

    // Dereferences the instance unchecked, so call it only while a game with a board is running.
    static Board& board() { return *Board::Instance(); }

    // Adds one sample for each call, whatever the action does. The difference is taken before
    // push_back runs, so growing the vector is not charged to the frame. Draw calls keep their
    // highest value, not a sum.
    void Time(const Action& frame) {
        const double start = ThreadMilliseconds();
        frame();
        milliseconds_.push_back(ThreadMilliseconds() - start);
        drawCalls_ = std::max(drawCalls_, State<Compositor>().shown().batches.size());
    }

    // The action counts towards the first of the frames that follow it.
    void Watch(const Action& action, int seconds = 2) {
        Time([&] {
            action();
            Step();
        });
        // Starts at 1 because the action's own frame was the first: two seconds are 1 + 119 = 120
        // samples.
        for (int frame = 1; frame < seconds * kFramesPerSecond; ++frame) Time([this] { Step(); });
    }

    // All of the answer but its last move.
    void DragAlongAnswer() {
        const Path path = board().figure().answer();
        Time([&] { Press(ScreenPointOfCell(board(), path[0])); });
        // Stops before the last point. A path of five points is dragged to points 1, 2 and 3, and
        // point 4 is left for the caller.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            const Vec2 from = ScreenPointOfCell(board(), path[i - 1]),
                       to = ScreenPointOfCell(board(), path[i]);
            // The counter is a float so that the division below is not cut to zero: the steps are
            // 1/6, 2/6 and so on, and 6/6 lands exactly on the cell.
            for (float frame = 1; frame <= kFramesPerMove; ++frame) {
                Time([&] { MoveTo(Lerp(from, to, frame / kFramesPerMove)); });
            }
        }
        Time([this] { Release(); });
    }

    // Sorts the samples in place, so their order in time is lost, and needs at least one of them.
    // With 200 samples the median is at index 100, the 99th percentile at 198 and the worst at
    // 199.
    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds_);
        state.counters["frames"] = static_cast<double>(milliseconds_.size());
        state.counters["median_ms"] = milliseconds_[milliseconds_.size() / 2];
        state.counters["p99_ms"] = milliseconds_[milliseconds_.size() * 99 / 100];
        state.counters["worst_ms"] = milliseconds_.back();
        state.counters["draw_calls"] = static_cast<double>(drawCalls_);
        // An error logged during the run fails the benchmark, since its timings would describe a
        // broken game.
        if (!Errors().empty()) state.SkipWithError(Errors().front().c_str());
    }

private:
    std::vector<double> milliseconds_;
    size_t drawCalls_ = 0;
};

// The pack is selected first because LoadLevel is told only the level. Addresses count levels from
// 0 and LoadLevel from 1, so {11, 29} loads level 30.
void Load(const LevelAddress& address) {
    Selection::Get().selectPackageIdx = address.pack;
    TimedGame::board().LoadLevel(address.level + 1);
}

// Loads every address in turn and compares the lengths of the answers. The comparison is strict,
// so the first of equally long ones wins. Nothing goes through Time, which keeps the search out of
// the report.
LevelAddress DensestLevel() {
    LevelAddress densest;
    size_t longest = 0;
    for (int pack = 0; pack < Selection::Get().PackCount(); ++pack) {
        for (int level = 0; level < Board::kMaxPackLength; ++level) {
            Load({pack, level});
            const size_t length = TimedGame::board().figure().answer().size();
            if (length > longest) densest = {pack, level};
            longest = std::max(longest, length);
        }
    }
    return densest;
}

void DraggingOnTheDensestLevel(benchmark::State& state) {
    TimedGame game({540, 960});
    const LevelAddress densest = DensestLevel();
    for ([[maybe_unused]] auto stroke : state) {
        Load(densest);
        // Loading and this half second are not sampled; only the stroke is.
        game.Advance(0.5f);
        game.DragAlongAnswer();
    }
    state.counters["moves"] = TimedGame::board().MoveCount();
    game.Report(state);
}
BENCHMARK(DraggingOnTheDensestLevel)->Iterations(20)->Unit(benchmark::kMillisecond);

// Plays the level to its end in two strokes, so that the move that completes the figure can be
// watched apart from the rest.
void ClearTheLevel(TimedGame& game) {
    game.DragAlongAnswer();
    const Path& answer = TimedGame::board().figure().answer();
    // Takes up the line at the last but one point, where DragAlongAnswer let go.
    game.Press(ScreenPointOfCell(TimedGame::board(), answer[answer.size() - 2]));
    // Six seconds, or 360 samples, take in what the completed figure sets off.
    game.Watch([&] { game.MoveTo(ScreenPointOfCell(TimedGame::board(), answer.back())); }, 6);
    game.Release();
    // Asks again after each close, because closing one popup may bring up another.
    while (const SceneObject* popup = Scene::CurrentPopup())
        game.Watch([&] { Scene::ClosePopup(popup->name()); });
}

// Each is seen for the first time, when nothing of it is cached.
void EveryScreenAndPopup(benchmark::State& state) {
    TimedGame game(Vec2i(state.range(0), state.range(1)));
    // Opening and closing are watched for two seconds each, so one popup adds 240 samples.
    const auto showAndClose = [&](const std::string& popup, const Any& param, const Any& result = {}) {
        game.Watch([&] { Scene::ShowPopup(popup, param); });
        game.Watch([&] { Scene::ClosePopup(popup, result); });
    };
    for ([[maybe_unused]] auto tour : state) {
        ClearTheLevel(game);
        game.Watch([] { Load({11, 29}); });
        for (const char* popup : {"StorePopup", "SettingsPopup", "PausePopup", "ExitPopup"})
            showAndClose(popup, {});
        showAndClose("TimeAttackClearPopup", false);
        showAndClose("MessagePopup", PopupParam{POPUP_TYPE::PACKAGE_CLEAR});
        for (const char* screen : {"LevelScene", "PackageScene", "IntroScene"}) {
            game.Watch([&] { Scene::ChangeTo(screen); });
        }
    }
    game.Report(state);
}
// Each pair is a window's width and height, read through state.range. A single iteration, because
// a second tour would find the screens already cached.
BENCHMARK(EveryScreenAndPopup)
    ->Args({540, 960})
    ->Args({1080, 2400})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pinloop
