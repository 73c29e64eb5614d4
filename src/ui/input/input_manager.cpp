/*
 * Polls the pointer and the back key while game time runs and raises the static events from what
 * it finds. The listeners hang on shared state, while the component keeps the press flag and the
 * last known position.
 */
#include "ui/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "ui/input/back_key_release.h"

namespace pinloop {
namespace {

struct InputEvents {
    Event<Vec3> down, up, press, drag;
    Event<> escape;
};

}  // namespace

Event<Vec3>& InputManager::onMouseDown() { return State<InputEvents>().down; }
Event<Vec3>& InputManager::onMouseUp() { return State<InputEvents>().up; }
Event<Vec3>& InputManager::onMousePress() { return State<InputEvents>().press; }
Event<Vec3>& InputManager::onMouseDrag() { return State<InputEvents>().drag; }
Event<>& InputManager::onEscape() { return State<InputEvents>().escape; }

void InputManager::ResetAndroidEscapeKeyState() { timeEscape_ = Time::GameTime(); }

void InputManager::Update() {
    if (Time::TimeScale() <= 0) return;
    FollowTouch();
    FollowBackKey();
}

void InputManager::FollowTouch() {
    const Vec3 position(Input::PointerPosition(), 0);
    const bool moved = position != mousePosition_;
    // Also while the last press seems to be held: its release came when time stood still.
    if (Input::PointerDown()) {
        buttonDown_ = true;
        mousePosition_ = position;
        onMouseDown().Raise(position);
    }
    if (!buttonDown_) return;
    if (Input::PointerHeld()) {
        // A move from (10, 10) to (14, 10) raises the press event with (10, 10) and the drag event
        // with (14, 10).
        onMousePress().Raise(std::exchange(mousePosition_, position));
        if (moved) onMouseDrag().Raise(position);
        return;
    }
    buttonDown_ = false;
    // Neither held nor lifted in this frame means that the release went unseen, so the press ends
    // without an up event.
    if (!Input::PointerUp()) return;
    mousePosition_ = position;
    onMouseUp().Raise(position);
}

void InputManager::FollowBackKey() {
    // With the last escape at 10.0 s, a release at 10.5 is dropped, and one at 10.7 raises the
    // event and restarts the interval.
    if (!IsBackKeyReleased() || Time::GameTime() - timeEscape_ <= timeEscapeInterval) return;
    ResetAndroidEscapeKeyState();
    onEscape().Raise();
}

}  // namespace pinloop
