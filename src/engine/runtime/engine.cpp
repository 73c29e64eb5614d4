#include "engine/runtime/engine.h"

#include "engine/audio/audio_source.h"
#include "engine/backend/backend.h"
#include "engine/canvas/event_system.h"
#include "engine/data/data_folder_lock.h"
#include "engine/data/prefs.h"
#include "engine/data/settings.h"
#include "engine/input/input_queue.h"
#include "engine/net/web_request.h"
#include "engine/render/compositor.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/dispatcher.h"
#include "engine/runtime/pacing.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system_sheet.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace pinloop {
namespace {

thread_local Engine* currentEngine = nullptr;
// How often a minimised game looks whether it is back.
constexpr double kMinimisedWaitSeconds = 0.5;
// The pace of an idle game that has something to do at every frame, which changes nothing on the screen.
constexpr double kIdleFrameSeconds = 0.066;

}  // namespace

size_t detail::NextStateSlot() {
    // Numbers the types, not their values, so it may be shared by every engine of the process.
    static std::atomic<size_t> next = 0;
    return next++;
}

void* detail::StateIn(size_t slot, std::shared_ptr<void> (*create)()) {
    return Engine::Current().StateIn(slot, create);
}

std::vector<std::filesystem::path> EngineConfig::ResourcesBesideProgram() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {folder / "resources", folder / "generated"};
}

Engine::Engine(EngineConfig config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)), backend_(std::move(backend)) {
    MakeCurrent();
    try {
        Open();
    } catch (...) {
        DestroyStates();
        throw;
    }
}

Engine::~Engine() {
    MakeCurrent();
    Shutdown();
    DestroyStates();
}

// The states made here come first and so are destroyed last: every other state may use them.
void Engine::Open() {
    Settings::Load(config_.settingsFile);
    State<DataFolderLock>();
    State<Clock>();
    Log::Info("Pinloop " + std::string(Application::Version()) + " starts.");
    Prefs::Open();
    State<Dispatcher>();
    State<World>();
    State<Scheduler>();
    backend_->Open();
}

void Engine::Shutdown() {
    quitting_ = true;
    State<World>().NotifyQuit();
    State<Dispatcher>().Stop();
    State<World>().DestroyEverything();
    Tweens::KillAll();
    Prefs::Save();
}

void Engine::DestroyStates() {
    while (!states_.empty()) {
        auto [slot, state] = std::move(states_.back());
        states_.pop_back();
        state.reset();
        slots_.Set(slot, nullptr);
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("No engine runs on this thread.");
    return *currentEngine;
}

bool Engine::IsRunning() { return currentEngine != nullptr; }

void Engine::MakeCurrent() { currentEngine = this; }

void* Engine::StateIn(size_t slot, std::shared_ptr<void> (*create)()) {
    if (void* state = slots_.Find(slot)) return state;
    const std::scoped_lock lock(statesMutex_);
    if (void* state = slots_.Find(slot)) return state;
    std::shared_ptr<void> state = create();
    void* made = state.get();
    slots_.Set(slot, made);
    states_.emplace_back(slot, std::move(state));
    return made;
}

void Engine::Run() {
    for (Step(); !quitting_; Step()) WaitForNextFrame();
}

void Engine::WaitForNextFrame() {
    MakeCurrent();
    // First, or what another thread posts while the due times are read could find the game asleep.
    auto& dispatcher = State<Dispatcher>();
    dispatcher.WakeForPostsDueBefore(std::numeric_limits<double>::infinity());
    if (backend_->window().minimised) return WaitForInput(kMinimisedWaitSeconds);
    if (!Pacing::IsIdle()) return backend_->WaitForNextFrame(targetFrameRate_);
    const double due = Pacing::SecondsUntilDue();
    if (due == 0) return WaitForInput(kIdleFrameSeconds);
    sleep_ = due;
    WaitForInput(due);
}

// What another thread posts for later than the wait's end leaves it alone.
void Engine::WaitForInput(double seconds) {
    State<Dispatcher>().WakeForPostsDueBefore(Time::RealTime() + seconds);
    backend_->WaitForInput(seconds);
}

void Engine::Step() {
    MakeCurrent();
    auto& clock = State<Clock>();
    const Clock::Sleep sleep{std::exchange(sleep_, 0), 1.0 / std::max(targetFrameRate_, 1)};
    clock.BeginFrame(backend_->NextFrameTime(), paused_, sleep);
    // Only a tween that waits out its delay lets the game sleep. The frame's delta leaves the sleep out.
    if (clock.sleptGameTime > 0) Tweens::Advance(static_cast<float>(clock.sleptGameTime));
    auto& input = State<InputQueue>();
    const size_t held = input.pending.size();
    backend_->Poll(input.pending);
    if (input.pending.size() > held) Pacing::KeepAwake();
    FollowWindow();
    input.BeginFrame();

    State<Dispatcher>().Pump(backend_->isStepped());
    WebRequest::Advance();
    if (!paused_) EngineScenes::Advance();
    RunObjects();

    Audio::Advance(static_cast<float>(Time::UnscaledDeltaTime() + clock.slept));
    if (backend_->wantsEveryFrameDrawn() && !backend_->window().minimised) State<Compositor>().DrawFrame();
}

void Engine::FollowWindow() {
    const WindowState& window = backend_->window();
    auto& input = State<InputQueue>();
    if (window.closing) RequestQuit();

    if (window.focused != focused_) {
        focused_ = window.focused;
        if (!focused_) input.CancelTouches();
        State<World>().NotifyFocus(focused_);
    }

    const bool away = window.minimised || SystemSheet::AnyOpen();
    if (away == paused_) return;
    // The game gets one more frame, in which it sees its touches end.
    if (away && input.CancelTouches()) return;
    input.Reset();
    paused_ = away;
    State<World>().NotifyPause(paused_);
    if (paused_) Prefs::Save();
}

void Engine::RunObjects() {
    auto& world = State<World>();
    world.StartComponents();
    while (State<Clock>().TakeFixedTick()) world.FixedUpdate();
    world.Update();
    world.LateUpdate();
    RunLogged(EventSystem::Dispatch);
    State<Scheduler>().Resume();
    if (!paused_) Tweens::Advance(Time::DeltaTime());
    // What was activated during this frame is not drawn before it has started.
    world.StartComponents();
    world.DestroyDoomed();
}

}  // namespace pinloop
