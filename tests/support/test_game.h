// A headless game on a temporary data folder, with a player's fingers and a readable log.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/backend/headless_backend.h"
#include "engine/data/settings.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_object.h"
#include "support/temp_folder.h"

namespace pinloop {

class TestGame {
public:
    TestGame();
    TestGame(const TestGame&) = delete;
    virtual ~TestGame();

    // Starts the engine and runs `setUp` in it, before the first frame.
    void Start(Action setUp = {});
    // Quits in order. The data folder, the date and the log stay.
    void Quit();
    // Quits, and starts again with the same `setUp`.
    void Restart();
    // The same, but what was not saved is lost and nobody hears of the quit.
    void CrashAndRestart();

    // A frame lasts 1/60 s.
    void Step(int frames = 1);
    void Advance(float seconds);
    // False when `seconds` of stepped time pass first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
    // With the waits of the game's own loop between the frames, in which a still game sleeps.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    // For real sockets and threads: the limit is on the wall clock, and the game's clock all but stands.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, float wallSeconds = 30);

    // Each takes one frame. Points are screen pixels from the bottom left.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    // Presses, rests long enough for a button inside a list to notice, and releases.
    void Tap(Vec2 point);
    void Tap(const SceneObject& object) { Tap(ScreenPointOf(object)); }
    // The active object of that name or path; throws when there is none.
    void Tap(std::string_view nameOrPath) { Tap(Object(nameOrPath)); }
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void PressKey(Key key);
    void PressBack() { PressKey(Key::Escape); }
    // Minimises the window for a while and restores it.
    void LeaveAndReturn(float seconds = 1);
    // Local time.
    void SetDate(DateTime now);

    static SceneObject& Object(std::string_view nameOrPath);
    static Vec2 ScreenPointOf(const SceneObject& object);

    // The number of log entries that hold the text.
    int Logged(std::string_view text) const;
    // The errors, exceptions and failed assertions so far.
    std::vector<std::string> Errors() const;
    std::vector<LogEntry> log() const;
    void ClearLog();

    Bitmap Screenshot();
    // Writes <name>.png into the folder named by PINLOOP_SCREENSHOTS; does nothing when that is not set.
    void SaveScreenshot(const std::string& name);

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return *backend_; }
    const std::filesystem::path& dataFolder() const { return config.dataFolder; }

    // These three apply from the next start.
    EngineConfig config;
    std::map<std::string, Settings::Value> settings;
    Vec2i screenSize{540, 960};
    // The names of the clips started so far.
    std::vector<std::string> sounds;

private:
    TempFolder folder_;
    std::unique_ptr<Engine> engine_;
    HeadlessBackend* backend_ = nullptr;
    Action setUp_;
    DateTime utcNow_{2025, 3, 12, 10, 0, 0};
    std::map<int, Vec2> fingers_;
    mutable std::mutex logMutex_;
    std::vector<LogEntry> log_;
};

}  // namespace pinloop
