#include "app/monkey.h"

#include <fmt/format.h>
#include <malloc.h>

#include <deque>

#include "app/game.h"
#include "app/player.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/sound/zt_sound.h"
#include "puzzle/board/board.h"
#include "puzzle/flow/progress.h"
#include "support/environment.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr int kFramesPerRound = 2500;
constexpr float kEffectSeconds = 5;
constexpr size_t kTrailLines = 60;
// What pools and caches may add after the first round, however long the run.
constexpr int kPooledObjects = 60, kCachedBytes = 1 << 20;
// The ends of packs, and the end of the game, are where most happens.
constexpr std::array kHeadStarts{0, 28, 88, 357, 59, 360, 119};

// What the game is meant to log as an error while a service fails.
constexpr std::array kServiceErrors{"the back-end's dependencies are unresolved",
                                    "The rotation lock could not be read."};
// Any run may see this one: a touch can come before the back-end has answered.
constexpr std::string_view kEarlyEventError = "cannot use the back-end and drops";

struct Footprint {
    int64_t objects = std::ssize(World::Objects(Inactive::Include));
    int64_t heapBytes = static_cast<int64_t>(mallinfo2().uordblks + mallinfo2().hblkhd);

    Footprint operator-(const Footprint& earlier) const {
        return {objects - earlier.objects, heapBytes - earlier.heapBytes};
    }
};

class MonkeyTest : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    void Install() {
        if (const int cleared = kHeadStarts[GetParam() % kHeadStarts.size()]) Boot(Cleared(cleared));
        Start(StartGame);
    }

    // A clip is read when it first plays. Play each one once, silently, so that every measurement holds every
    // clip, whichever the rounds before it played.
    static void ReadEveryClip() {
        ZTSound& sound = ZTSound::Instance();
        for (const std::string& clip : sound.audioClips) {
            if (sound.IsPlaying(clip)) continue;
            sound.Play(clip, 0, false, 1);
            sound.Stop(clip);
        }
    }

    void PlayRound() {
        for (const int64_t end = monkey.frames() + kFramesPerRound; monkey.frames() < end && !HasFailure();) {
            monkey.Act();
            CheckLog();
            CheckProgress();
            CheckStage();
        }
        monkey.LetGo();
    }

    void CheckLog() {
        for (const LogEntry& entry : log()) {
            trail.push_back(entry.message.substr(0, 200));
            if (trail.size() > kTrailLines) trail.pop_front();
            const auto explains = [&](std::string_view text) { return Contains(entry.message, text); };
            const bool meant = explains(kEarlyEventError) ||
                               (habits.breaksServices && std::ranges::any_of(kServiceErrors, explains));
            if (entry.type >= LogType::Error && !meant) ADD_FAILURE() << entry.message;
        }
        ClearLog();
        sounds.clear();
    }

    void CheckProgress() {
        const int before = std::exchange(clearedLevels, Progress::GetClearCount());
        EXPECT_GE(clearedLevels, before);
    }

    // At rest, one screen shows, and no popup but those that are open. Only the front one hears touches.
    static void CheckStage() {
        if (!TakesTouches() || Application::IsPaused()) return;
        for (const SceneObject* screen : Object(Scene::kGameSceneName).children()) {
            EXPECT_EQ(screen->activeSelf(), screen == Scene::CurrentScene()) << screen->name();
        }
        for (const SceneObject* popup : Object(Scene::kPopupWndName).children()) {
            EXPECT_EQ(popup->activeSelf(), Scene::IsPopupOpen(popup->name())) << popup->name();
        }
        EXPECT_EQ(Scene::GetCurtain(*Scene::CurrentScene())->activeSelf(), Scene::IsPopupOpen());
    }

    // The player finishes what the monkey has left on the board, and then goes through every screen.
    void CheckTheGameCanBePlayed() {
        GetToBareScreen();
        if (ScreenName() == "PlayScene" && !Board::IsTimeAttackMode()) Solve();
        GoToTitle();
        OpenFirstLevel();
        Solve();
        GoToTitle();
        CheckLog();
        EXPECT_THAT(UnprotectedKeys(), testing::IsEmpty());
    }

    // The atlas starts anew at a new screen size, so that it holds the same at every measurement.
    Footprint MeasureAtRest() {
        ReadEveryClip();
        Advance(kEffectSeconds);
        backend().drawEveryFrame = true;
        for (const Vec2i& size : {Vec2i{90, 160}, Vec2i{180, 320}}) {
            backend().SetScreenSize(size);
            Step();
        }
        backend().drawEveryFrame = false;
        const Footprint footprint;
        backend().SetScreenSize(screenSize);
        return footprint;
    }

    void TearDown() override {
        CheckLog();
        if (HasFailure()) {
            for (const std::string& line : trail) fmt::print("  {}\n", line);
        }
        Quit();
        CheckLog();
    }

    const Monkey::Habits habits{.restarts = GetParam() % 2 == 0, .breaksServices = GetParam() % 4 >= 2};
    Monkey monkey{*this, GetParam(), habits};
    std::deque<std::string> trail;
    int clearedLevels = 0;
};

TEST_P(MonkeyTest, CannotBreakTheGame) {
    Install();
    std::vector<Footprint> footprints;
    const int frames = NumberFromEnvironment("PINLOOP_MONKEY_FRAMES", 4 * kFramesPerRound);
    while (monkey.frames() < frames && !HasFailure()) {
        PlayRound();
        if (HasFailure()) break;
        CheckTheGameCanBePlayed();
        footprints.push_back(MeasureAtRest());
    }
    ASSERT_FALSE(footprints.empty());
    const Footprint growth = footprints.back() - footprints.front();
    EXPECT_LE(growth.objects, kPooledObjects);
    EXPECT_LE(growth.heapBytes, kCachedBytes);
    fmt::print("{} frames, {} levels cleared; growth: {} objects, {} bytes\n", monkey.frames(), clearedLevels,
               growth.objects, growth.heapBytes);
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest,
                         testing::Range(0, NumberFromEnvironment("PINLOOP_MONKEY_SEEDS", 4)));

}  // namespace
}  // namespace pinloop
