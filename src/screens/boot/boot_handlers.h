// The two steps that come before the main scene.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

// Leads on to the loading scene.
class EmptyScene final : public Component {
    void Start() override;
};

// Holds the game back until the player has agreed to the terms, and then loads the main scene.
class LoadingHandler final : public Component {
    void Start() override;
};

}  // namespace pinloop
