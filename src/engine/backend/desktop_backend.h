// The desktop as a phone: a portrait window for the screen, the mouse for a finger, Escape for the back key.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/backend.h"

namespace pinloop {

struct WindowOptions {
    std::string title;
    // A picture resource.
    std::string icon;
    // Without one, a phone's shape that fits the desktop.
    std::optional<Vec2i> size;
    // Lets the keys that a phone does not have reach the game.
    bool keyboard = false;
};

std::unique_ptr<Backend> MakeDesktopBackend(WindowOptions options);

}  // namespace pinloop
