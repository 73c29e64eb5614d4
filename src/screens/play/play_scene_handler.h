// The play screen.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class PlaySceneHandler final : public Component {
public:
    // Null outside the main scene.
    static PlaySceneHandler* Instance() { return nullptr; }
    static bool nonUseItem() { return true; }
    void InvalidateCoin() {}
};

}  // namespace pinloop
