/*
 * Answers each screen query from the current engine's window state, read anew at every call.
 */
#include "engine/render/screen.h"

#include "engine/backend/backend.h"
#include "engine/runtime/engine.h"

namespace pinloop {
namespace {
const WindowState& Window() { return Engine::Current().backend().window(); }
}  // namespace

int Screen::Width() { return Window().screenSize.x; }
int Screen::Height() { return Window().screenSize.y; }
Vec2 Screen::Size() { return Window().screenSize; }
float Screen::Aspect() { return Size().x / Size().y; }
float Screen::Dpi() { return Window().dpi; }

// These are the lowest and highest corners: with a height of 1000, 50 unsafe above and 30 below, y
// runs from 30 to 950.
Rect Screen::SafeArea() { return {{0, Window().unsafeBottom}, Size() - Vec2(0, Window().unsafeTop)}; }

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    return Vec2(Window().screenOffset) + Vec2(screenPoint.x, Size().y - screenPoint.y);
}

}  // namespace pinloop
