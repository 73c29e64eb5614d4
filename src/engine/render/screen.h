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
    // Portrait or LandscapeLeft, by the screen's shape.
    static ScreenOrientation Orientation();
    // From screen pixels to window pixels from the top left.
    static Vec2 ToWindow(Vec2 screenPoint);
};

}  // namespace pinloop
