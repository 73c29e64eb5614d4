// This frame's touches and keys. Positions are screen pixels from the bottom left.
#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

namespace pinloop {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    float deltaTime = 0;

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// A character key is its lower-case character: `Key{'g'}`. Escape is the phone's back key.
enum class Key : int { Backspace = 8, Enter = 13, Escape = 27 };

// A finger does one thing a frame: it comes down, moves or lifts. What arrives faster waits for the next
// frame, so no press, last position or release is lost. Pausing or losing the focus cancels every touch.
class Input final {
public:
    static std::span<const Touch> Touches();

    // The pointer is the first finger.
    static bool PointerDown();
    // From the frame of the press up to the frame before the release.
    static bool PointerHeld();
    // Also when the touch was cancelled.
    static bool PointerUp();
    static bool PointerCanceled();
    // Where the pointer is or last was; a mouse also moves it while it is not pressed.
    static Vec2 PointerPosition();
    // Notches; positive is away from the user.
    static float WheelDelta();

    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static const std::string& TypedText();

    // When off, a finger that comes down beside another is ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace pinloop
