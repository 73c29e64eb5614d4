/*
 * Runs the engine without a window and plays the part of its user, its clock and its operating
 * system. Start hands a new headless backend to a new Engine and keeps a plain pointer to it,
 * through which fingers, keys, the window state and the date are fed in; an input is followed by a
 * Step, so that the game sees it before the next one. Settings, date, log and data folder belong
 * to this object and outlast the engine, which is how Restart and CrashAndRestart carry a game
 * from one run to the next.
 */
#include "support/test_game.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/backend/image_files.h"
#include "engine/canvas/canvas.h"
#include "engine/core/text.h"
#include "engine/render/compositor.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "engine/scene/world.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

constexpr int kTapFrames = 5;
// So short that a million frames move the game's clock by only 0.1 s.
constexpr double kStandingFrameSeconds = 1e-7;

}  // namespace

TestGame::TestGame() {
    config.dataFolder = folder_.path() / "data";
    config.resourceFolders = EngineConfig::ResourcesBesideProgram();
    config.logEcho = [this](const LogEntry& entry) {
        // `log_` is touched only under this lock, since entries may come from other threads.
        // Readers get a copy from `log()`.
        const std::scoped_lock lock(logMutex_);
        log_.push_back(entry);
    };
}

TestGame::~TestGame() { Quit(); }

void TestGame::Start(Action setUp) {
    // Ends a game that is still running, which also saves its date for the new backend below.
    Quit();
    setUp_ = std::move(setUp);
    auto backend = std::make_unique<HeadlessBackend>();
    backend->SetScreenSize(screenSize);
    backend->SetUtcNow(utcNow_);
    // Taken before the move. The engine owns the backend from then on, so the pointer is good only
    // until Quit.
    backend_ = backend.get();
    engine_ = std::make_unique<Engine>(config, std::move(backend));
    // Needs the new engine, and comes before `setUp_` so that the set-up code already finds these
    // values.
    for (const auto& [key, value] : settings) Settings::Set(key, value);
    Audio::OnClipStarted().Add(Owner::Nobody(),
                               [this](const AudioClip& clip) { sounds.push_back(clip.name); });
    if (setUp_) setUp_();
}

void TestGame::Quit() {
    // Must come before the engine goes, as the backend goes with it. The time that passed in this
    // run thus counts in the next.
    if (engine_) utcNow_ = backend_->UtcNow();
    engine_.reset();
    backend_ = nullptr;
}

void TestGame::Restart() { Start(setUp_); }

void TestGame::CrashAndRestart() {
    const fs::path atCrash = folder_.path() / "crashed";
    // Copied while the game still runs. Whatever it writes as it quits lands in the old folder,
    // which is then deleted and replaced by this copy.
    fs::copy(dataFolder(), atCrash, fs::copy_options::recursive);
    Quit();
    fs::remove_all(dataFolder());
    fs::rename(atCrash, dataFolder());
    Restart();
}

void TestGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->Step();
}

void TestGame::Advance(float seconds) {
    // Rounds up to whole frames, after taking off a sliver for rounding errors. For example, 0.1f
    // s at 1/60 s comes to slightly more than 6, which would otherwise become 7 frames.
    Step(static_cast<int>(std::ceil(seconds / backend_->frameSeconds - 1e-3)));
}

bool TestGame::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The clock and the condition are read before the first Step, so this engine has to be the
    // current one already.
    engine_->MakeCurrent();
    // The condition is tried before the limit, so one that comes true in the very last frame still
    // counts.
    for (const double end = Time::RealTime() + seconds; !condition(); Step()) {
        if (Time::RealTime() >= end) return false;
    }
    return true;
}

bool TestGame::RunUntil(const std::function<bool()>& condition, float seconds) {
    engine_->MakeCurrent();
    for (const double end = Time::RealTime() + seconds; !condition(); Step()) {
        if (Time::RealTime() >= end) return false;
        engine_->WaitForNextFrame();
    }
    return true;
}

bool TestGame::PumpUntil(const std::function<bool()>& condition, float wallSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
    const double usual = std::exchange(backend_->frameSeconds, kStandingFrameSeconds);
    engine_->MakeCurrent();
    bool met = false;
    // `met` keeps the last answer, so the condition is not asked again after the loop. It is tried
    // at least once, even with no time allowed.
    while (!(met = condition()) && std::chrono::steady_clock::now() < end) {
        Step();
        std::this_thread::yield();
    }
    backend_->frameSeconds = usual;
    return met;
}

void TestGame::Press(Vec2 point, int finger) {
    // The point is stored as it is sent, so that Release can lift the finger where it last was.
    backend_->Send(FingerEvent{FingerEvent::Kind::Press, finger, fingers_[finger] = point});
    Step();
}

void TestGame::MoveTo(Vec2 point, int finger) {
    backend_->Send(FingerEvent{FingerEvent::Kind::Move, finger, fingers_[finger] = point});
    Step();
}

void TestGame::Release(int finger) {
    backend_->Send(FingerEvent{FingerEvent::Kind::Release, finger, fingers_[finger]});
    Step();
}

void TestGame::Tap(Vec2 point) {
    Press(point);
    Step(kTapFrames);
    Release();
}

void TestGame::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Dividing by `frames` makes the last move land exactly on `to`: from 0 to 100 in 10
        // frames gives 10, 20 and so on to 100. The release follows without a rest, so the finger
        // leaves at full speed and a short drag acts as a flick.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void TestGame::PressKey(Key key) {
    // Down and up go into separate frames, so the game sees the key held for one.
    for (const bool down : {true, false}) {
        backend_->Send(KeyEvent{key, down});
        Step();
    }
}

void TestGame::LeaveAndReturn(float seconds) {
    backend_->windowState.minimised = true;
    Step(2);
    // The whole absence passes as one long frame, after which the usual length returns.
    const double usual = std::exchange(backend_->frameSeconds, seconds);
    Step();
    backend_->frameSeconds = usual;
    backend_->windowState.minimised = false;
    Step();
}

void TestGame::SetDate(DateTime now) {
    utcNow_ = now;
    if (backend_) backend_->SetUtcNow(now - backend_->utcOffset);
}

SceneObject& TestGame::Object(std::string_view nameOrPath) {
    SceneObject* object = World::Find(nameOrPath);
    if (!object) throw std::invalid_argument("No active object is called " + std::string(nameOrPath));
    return *object;
}

Vec2 TestGame::ScreenPointOf(const SceneObject& object) {
    const View* view = View::Showing(object);
    if (!view) throw std::invalid_argument("No camera shows " + object.name());
    // Rects may be out of date after changes made since the last frame, and a tap would then miss.
    Canvas::ApplyLayouts();
    const auto* rect = object.GetComponent<RectTransform>();
    // World units of a canvas object are taken as screen pixels directly; other objects are
    // projected by their camera.
    return rect ? rect->worldRect().center() : view->WorldToScreenPoint(object.transform().position());
}

int TestGame::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log(), [&](const LogEntry& entry) { return Contains(entry.message, text); }));
}

std::vector<std::string> TestGame::Errors() const {
    std::vector<std::string> errors;
    for (const LogEntry& entry : log()) {
        // Relies on the order of LogType, in which the more serious kinds must not come before
        // Error.
        if (entry.type >= LogType::Error) errors.push_back(entry.message);
    }
    return errors;
}

std::vector<LogEntry> TestGame::log() const {
    const std::scoped_lock lock(logMutex_);
    return log_;
}

void TestGame::ClearLog() {
    const std::scoped_lock lock(logMutex_);
    log_.clear();
}

Bitmap TestGame::Screenshot() {
    engine_->MakeCurrent();
    Bitmap shot = State<Compositor>().Capture();
    // Makes the picture opaque whatever alpha the drawing left behind.
    for (Color32& pixel : shot.pixels) pixel.a = 255;
    return shot;
}

void TestGame::SaveScreenshot(const std::string& name) {
    const char* folder = std::getenv("PINLOOP_SCREENSHOTS");
    if (!folder) return;
    fs::create_directories(folder);
    if (!SavePng(Screenshot(), fs::path(folder) / (name + ".png")))
        throw std::runtime_error("Cannot write " + name);
}

}  // namespace pinloop
