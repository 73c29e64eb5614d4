// Marks a root object as something that the phone shows over the game, such as an alert or a video.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

// While a sheet is active the game is paused, as if the player had left it: only the components and routines
// of sheets run (on real time), and only sheets get input. A sheet's canvas is drawn over everything else.
// The game resumes at the start of the frame after the last sheet has gone.
class SystemSheet final : public Component {
public:
    static bool AnyOpen();
    static bool Holds(const SceneObject& object);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pinloop
