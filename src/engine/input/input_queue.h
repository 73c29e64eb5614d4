// The engine's side of `Input`: deals the back-end's events out to the frames.
#pragma once

#include <optional>

#include "engine/backend/backend.h"

namespace pinloop {

class InputQueue final {
public:
    void BeginFrame();
    // Ends the touches in the coming frame. False when there are none.
    bool CancelTouches();
    // Forgets all that is held or waiting.
    void Reset();
    // Nothing is held down, and nothing waits for the next frame.
    bool IsStill() const { return pending.empty() && touches_.empty() && keysHeld_.empty(); }

    std::vector<InputEvent> pending;

private:
    friend class Input;

    // Each is false when the event has to wait for the next frame.
    bool Take(const FingerEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const WheelEvent& event);
    bool Press(const FingerEvent& event);
    static bool Move(Touch& touch, Vec2 position);

    const Touch* pointer() const;

    std::vector<Touch> touches_;
    std::optional<int> pointerFinger_;
    Vec2 pointerPosition_{0, 0};
    std::vector<Key> keysHeld_, keysDown_, keysUp_;
    std::string typed_;
    float wheel_ = 0;
    bool multiTouch_ = true;
};

}  // namespace pinloop
