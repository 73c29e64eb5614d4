// Making and turning the parts of the board.
#pragma once

#include "engine/data/resources.h"

namespace pinloop {

// Gives the part's component `T`. Throws when the template is not installed.
template <class T>
T& Spawn(std::string_view templateName, SceneObject& parent, Vec3 localPosition) {
    SceneObject* object = Resources::Instantiate(templateName, &parent);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw MissingObject();
    object->transform().SetLocalPosition(localPosition);
    return *component;
}

// Degrees counter-clockwise from the x axis. The board takes pi as 3.14; a pin hides the difference.
inline float BoardAngle(Vec2 direction) {
    constexpr float kDegreesPerRadian = 57.32484f;
    return std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

}  // namespace pinloop
