// Moves its object clear of the screen's notch or curved corners, once, when it wakes.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class SafeAreaControl final : public Component {
public:
    enum class Location { TOP, BOTTOM };

    explicit SafeAreaControl(Location edge = Location::TOP) : location(edge) {}

    Location location;

private:
    void Awake() override;
    float PixelsToRise() const;
};

}  // namespace pinloop
