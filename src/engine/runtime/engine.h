// The one owner of a running game: its scene, its clock and the state behind every static facade.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state_slots.h"

namespace pinloop {

class Backend;

struct EngineConfig {
    // The folders that the build puts beside the running program.
    static std::vector<std::filesystem::path> ResourcesBesideProgram();

    std::filesystem::path dataFolder;
    // Searched in order. The first is the one that designers edit.
    std::vector<std::filesystem::path> resourceFolders;
    // Overrides the resource "settings" key by key; may be empty.
    std::filesystem::path settingsFile;
    DeviceInfo device;
    bool editor = false;
    // Sees every log entry, beside game.log. Calls never overlap.
    LogCallback logEcho;
};

// Why a game cannot start, as one line for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Engine final {
public:
    // Becomes this thread's running engine. Throws `StartupError`.
    Engine(EngineConfig config, std::unique_ptr<Backend> backend);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Quits in order: components hear of it, objects are destroyed, the preferences are saved.
    ~Engine();

    // Throws when there is none.
    static Engine& Current();
    static bool IsRunning();
    // A thread of one's own calls this before it logs or posts. So does a test that alternates two games.
    void MakeCurrent();

    // One frame: input, start, update, UI dispatch, routines, tweens, destruction, draw.
    void Step();
    // Waits for the next frame at the target rate or, while the game is idle, until input, a posted action
    // or whatever `Pacing` finds due next. A stepped back-end moves its clock on in place of waiting.
    void WaitForNextFrame();
    // Steps and waits until the game quits.
    void Run();

    const EngineConfig& config() const { return config_; }
    Backend& backend() { return *backend_; }
    bool paused() const { return paused_; }
    bool quitting() const { return quitting_; }
    void RequestQuit() { quitting_ = true; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    void* StateIn(size_t slot, std::shared_ptr<void> (*create)());

private:
    void Open();
    void FollowWindow();
    void RunObjects();
    void WaitForInput(double seconds);
    void Shutdown();
    void DestroyStates();

    EngineConfig config_;
    std::unique_ptr<Backend> backend_;
    StateSlots slots_;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> states_;
    std::recursive_mutex statesMutex_;
    int targetFrameRate_ = 60;
    // What the last wait for input allowed, when it was a sleep.
    double sleep_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    std::atomic<bool> quitting_ = false;
};

}  // namespace pinloop
