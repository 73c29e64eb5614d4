// The phone's screen: the part of the window that the game draws in.
#pragma once

#include "engine/core/math.h"

namespace pinloop {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

class Screen final {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();
    // Of the phone that the window stands for, so a millimetre is the same share of it at any size. 0 if
    // unknown.
    static float Dpi();
    // Pixels from the bottom left.
    static Rect SafeArea();
    // The one that was set. Under auto-rotation, which is the default, it is Portrait or LandscapeLeft by the
    // screen's shape, or AutoRotation itself while that shape is not one that the screen may rotate to.
    static ScreenOrientation Orientation();
    // These are requests: the window's shape stays the user's.
    static void SetOrientation(ScreenOrientation orientation);
    static bool AutoRotatesTo(ScreenOrientation orientation);
    static void SetAutoRotatesTo(ScreenOrientation orientation, bool allowed);
    // From screen pixels to window pixels from the top left.
    static Vec2 ToWindow(Vec2 screenPoint);
};

}  // namespace pinloop
