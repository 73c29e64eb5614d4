// All that the engine needs of the machine. There are two: a desktop window, and a headless one for tests.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/date_time.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"

namespace pinloop {

struct DrawList;

struct FingerEvent {
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind = Kind::Move;
    int fingerId = 0;
    // Screen pixels from the bottom left.
    Vec2 position{0, 0};
};
struct KeyEvent {
    Key key{};
    bool down = true;
};
struct TextEvent {
    std::string text;
};
struct WheelEvent {
    float notches = 0;
};
using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent>;

struct WindowState {
    static constexpr float kPhoneDiagonalInches = 5.8f;

    void SetScreenSize(Vec2i size) {
        screenSize = glm::max(size, 1);
        dpi = glm::length(Vec2(screenSize)) / kPhoneDiagonalInches;
    }

    // The phone's screen, and its top left corner in the window.
    Vec2i screenSize{540, 960};
    Vec2i screenOffset{0, 0};
    float dpi = 0;
    float unsafeTop = 0;
    float unsafeBottom = 0;
    bool minimised = false;
    bool focused = true;
    bool closing = false;
    // What was last shown has been lost and must be drawn again.
    bool exposed = false;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual std::string name() const = 0;
    virtual int CreatePage(Vec2i size) = 0;
    virtual void UpdatePage(int page, Vec2i topLeft, const Bitmap& pixels) = 0;
    virtual void DestroyPage(int page) = 0;
    virtual void Present(const DrawList& list) = 0;
    // Draws off the screen, over transparent black.
    virtual Bitmap Capture(const DrawList& list) = 0;
};

// Voices are numbered by the caller. The base class is the silent device.
class AudioDevice {
public:
    struct Voice {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Voice&) const = default;
    };

    virtual ~AudioDevice() = default;

    virtual void Start(int /*voice*/, const AudioClipRef&, const Voice&) {}
    virtual void Adjust(int /*voice*/, const Voice&) {}
    virtual void Stop(int /*voice*/) {}
};

class Backend {
public:
    virtual ~Backend() = default;

    // Called once the settings and the data folder have proved sound. Throws `StartupError`.
    virtual void Open() {}
    // Brings `window()` up to date and appends the input since the last call.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    virtual const WindowState& window() const = 0;
    // Seconds since start-up; called once a frame.
    virtual double NextFrameTime() = 0;
    // The same clock, read at once, from any thread.
    virtual double Now() const = 0;
    virtual void WaitForNextFrame(int framesPerSecond) = 0;
    // Until input comes, `Wake` is called or that many seconds have passed.
    virtual void WaitForInput(double seconds) = 0;
    // From any thread: ends the present wait for input, or else the next one unless `Poll` comes first.
    virtual void Wake() {}
    // A stepped back-end waits for background work between frames, so that its runs repeat.
    virtual bool isStepped() const = 0;
    virtual bool wantsEveryFrameDrawn() const = 0;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime::Duration UtcOffset() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    virtual GraphicsDevice& graphics() = 0;
    virtual AudioDevice& audio() = 0;
};

}  // namespace pinloop
