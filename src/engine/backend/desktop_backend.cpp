/*
 * Runs the engine in an SDL window and on the machine's clock. Open brings up video, window and
 * graphics in that order, while the sound card is opened on another thread. Then Poll drains SDL's
 * queue through Translate, which either appends input for the game or updates the WindowState that
 * window() hands out. FitScreen and Finger share that state: the first places the phone's screen
 * in the window, the second converts mouse positions to it.
 */
#include "engine/backend/desktop_backend.h"

#include <SDL.h>

#include <cmath>
#include <ctime>
#include <future>
#include <thread>

#include "engine/backend/image_files.h"
#include "engine/backend/openal_audio.h"
#include "engine/backend/sdl_graphics.h"
#include "engine/backend/sdl_surface.h"
#include "engine/data/resources.h"
#include "engine/runtime/engine.h"

namespace pinloop {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Vec2i kDefaultSize{540, 960};
constexpr Vec2i kSmallestSize{90, 160};
constexpr float kShareOfDesktop = 0.92f;
// Width over height. A wider window gets black bars.
constexpr float kWidestPhone = 0.75f;
// SDL counts a wait in milliseconds, as an int.
constexpr double kLongestWaitSeconds = 1e6;
constexpr float kIconPixels = 64;

class SdlVideo final {
public:
    SdlVideo() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL turns SIGTERM and SIGINT into a request to close.
        if (SDL_Init(SDL_INIT_VIDEO) == 0 && !FellBackToNoDisplay()) return;
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw StartupError("cannot open a window: there is no display (check DISPLAY or WAYLAND_DISPLAY)");
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_Quit(); }

private:
    // True when SDL settled on a driver without a display by itself. One that was asked for by the
    // hint is accepted. Call it only after SDL_Init has succeeded: before that the driver's name
    // is null, which a string_view cannot take.
    static bool FellBackToNoDisplay() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    }
};

Vec2i SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultSize;
    // A usable height of 800 gives 800 * 0.92 / 960, about 0.77, and so a window of about 414 by
    // 736. The cap at 1 keeps a tall desktop from enlarging the default.
    const float fit = static_cast<float>(desktop.h) * kShareOfDesktop / kDefaultSize.y;
    return Vec2(kDefaultSize) * std::min(fit, 1.0f);
}

// Constructing it touches nothing of SDL. Open has to succeed before graphics() or audio() is
// called, since both rely on what it creates.
class DesktopBackend final : public Backend {
public:
    explicit DesktopBackend(WindowOptions options) : options_(std::move(options)) {}

    void Open() override {
        video_.emplace();
        // Finding a sound card can take as long as opening the window.
        openingAudio_ = std::async(std::launch::async, OpenSoundCard);
        const Vec2i size = options_.size ? *options_.size : SizeThatFitsDesktop();
        // Created hidden, so that the window first appears with its minimum size and icon already
        // set.
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!window_) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
        graphics_.emplace(window_.get(), state_);
        SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
        SetIcon();
        SDL_ShowWindow(window_.get());
        if (!options_.keyboard) SDL_StopTextInput();
        FitScreen();
    }

    void Poll(std::vector<InputEvent>& events) override {
        // Cleared before the events are read, because FitScreen may set it again while they are
        // translated.
        state_.exposed = false;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Translate(event, events);
    }

    const WindowState& window() const override { return state_; }

    double NextFrameTime() override { return Now(); }

    double Now() const override { return std::chrono::duration<double>(SteadyClock::now() - start_).count(); }

    void WaitForNextFrame(int framesPerSecond) override {
        const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // Counts from the last deadline, so that small delays do not add up. After a long one it
        // starts again from now: at 50 frames a second, with the last deadline at 100 ms and the
        // clock at 150, it returns at once and the next deadline is 170, not a burst of catching
        // up.
        nextFrame_ = std::max(nextFrame_ + frame, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    void WaitForInput(double seconds) override {
        // Rounded up, so that a wait of 0.2 ms becomes 1 ms and does not turn into a busy loop.
        const double milliseconds = std::ceil(std::clamp(seconds, 0.0, kLongestWaitSeconds) * 1000);
        // Given no event to fill, SDL leaves the one that ended the wait in its queue for Poll.
        SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(milliseconds), 1));
        // Restarts the pacing, so that the next frame is timed from the end of this wait.
        nextFrame_ = SteadyClock::now();
    }

    // An event that nothing reads, but which ends the wait for input. It waits in SDL's queue until the next
    // `Poll`, so a wake that comes just before the wait is not lost.
    void Wake() override {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }

    bool isStepped() const override { return false; }
    bool wantsEveryFrameDrawn() const override { return true; }

    DateTime UtcNow() const override {
        return DateTime::FromUnix(
            std::chrono::floor<DateTime::Duration>(std::chrono::system_clock::now().time_since_epoch()));
    }

    DateTime::Duration UtcOffset() const override {
        // Worked out anew on each call, so a change to or from summer time is followed while the
        // game runs.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::chrono::seconds(local.tm_gmtoff);
    }

    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning(std::string("Cannot open an address: ") + SDL_GetError());
    }

    GraphicsDevice& graphics() override { return *graphics_; }

    AudioDevice& audio() override {
        // The first call waits until the sound card's thread is done. A future yields its result
        // once, which is why the device is kept.
        if (!audio_) audio_ = openingAudio_.get();
        return *audio_;
    }

private:
    void SetIcon() {
        const auto icon =
            std::dynamic_pointer_cast<const VectorPicture>(Resources::LoadPicture(options_.icon));
        // A picture that is missing or not a vector one leaves the window with its default icon.
        if (!icon) return;
        if (const auto raster = RasteriseSvg(*icon, kIconPixels / icon->pixelSize().x)) {
            SDL_SetWindowIcon(window_.get(), SurfaceOver(raster->bitmap).get());
        }
    }

    void FitScreen() {
        // An output of 1600 by 900 gives a screen 675 wide, since 900 * 0.75 is less than 1600,
        // and an offset of 462. One of 540 by 960 is narrow enough to be used whole.
        const Vec2i output = graphics_->outputSize();
        state_.SetScreenSize(
            {std::min(output.x, static_cast<int>(static_cast<float>(output.y) * kWidestPhone)), output.y});
        state_.screenOffset = {(output.x - state_.screenSize.x) / 2, 0};
        state_.exposed = true;
    }

    FingerEvent Finger(FingerEvent::Kind kind, int x, int y) const {
        Vec2i points;
        SDL_GetWindowSize(window_.get(), &points.x, &points.y);
        // SDL reports the mouse in window points, which can be larger than pixels. In a window of
        // 800 by 450 points with an output of 1600 by 900, the ratio is 2: the point (400, 225)
        // becomes (800, 450), loses the offset of 462 and ends as (338, 450), counted from the
        // bottom. Over the black bars, x falls below 0 or beyond the screen's width.
        const float pixelsPerPoint =
            static_cast<float>(state_.screenSize.y) / static_cast<float>(std::max(points.y, 1));
        const Vec2 pixel = Vec2(x, y) * pixelsPerPoint - Vec2(state_.screenOffset);
        return {kind, 0, {pixel.x, static_cast<float>(state_.screenSize.y) - pixel.y}};
    }

    void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
        using Kind = FingerEvent::Kind;
        switch (event.type) {
            case SDL_QUIT: state_.closing = true; break;
            case SDL_WINDOWEVENT: FollowWindow(event.window); break;
            case SDL_MOUSEMOTION:
                events.emplace_back(Finger(Kind::Move, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                events.emplace_back(Finger(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                           event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL: events.emplace_back(WheelEvent{static_cast<float>(event.wheel.y)}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!options_.keyboard && event.key.keysym.sym != SDLK_ESCAPE) break;
                // The key code is cast as it is, so the values of Key have to agree with SDL's.
                events.emplace_back(
                    KeyEvent{static_cast<Key>(event.key.keysym.sym), event.type == SDL_KEYDOWN});
                break;
            case SDL_TEXTINPUT:
                if (options_.keyboard) events.emplace_back(TextEvent{event.text.text});
                break;
            default: break;
        }
    }

    void FollowWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The drawable size is measured again here too, and FitScreen marks the picture as
            // lost.
            case SDL_WINDOWEVENT_EXPOSED: FitScreen(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: state_.minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: state_.minimised = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: state_.focused = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: state_.focused = false; break;
            default: break;
        }
    }

    WindowOptions options_;
    WindowState state_;
    SteadyClock::time_point start_ = SteadyClock::now();
    SteadyClock::time_point nextFrame_ = start_;
    // Members are destroyed from the last to the first, so audio, graphics and window are gone
    // before SDL shuts down. Keep this one above them.
    std::optional<SdlVideo> video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::optional<SdlGraphics> graphics_;
    // If audio() was never called, destroying this waits for the thread to finish.
    std::future<std::unique_ptr<AudioDevice>> openingAudio_;
    std::unique_ptr<AudioDevice> audio_;
};

}  // namespace

std::unique_ptr<Backend> MakeDesktopBackend(WindowOptions options) {
    return std::make_unique<DesktopBackend>(std::move(options));
}

}  // namespace pinloop
