// Raw input as events: the first finger and the back key.
#pragma once

#include "engine/core/event.h"
#include "foundation/containers/scene_singleton.h"

namespace pinloop {

// Nothing is raised while game time stands still.
class InputManager final : public SceneSingleton<InputManager> {
public:
    // The least game time between two escape events, in seconds.
    static constexpr float timeEscapeInterval = 0.6f;

    // Each carries a screen position with z = 0.
    static Event<Vec3>& onMouseDown();
    static Event<Vec3>& onMouseUp();
    // Every frame of a press, with the position that the finger had before that frame's move.
    static Event<Vec3>& onMousePress();
    static Event<Vec3>& onMouseDrag();
    static Event<>& onEscape();

    // Starts the interval as if the back key had just been used.
    void ResetAndroidEscapeKeyState();

private:
    void Update() override;

    void FollowTouch();
    void FollowBackKey();

    Vec3 mousePosition_{0, 0, 0};
    double timeEscape_ = 0;
    bool buttonDown_ = false;
};

}  // namespace pinloop
