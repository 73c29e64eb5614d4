// Lets a part of a layout spring up whenever it is shown, so that it does not appear with a jolt.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace pinloop {

// It owns its object's scale, so a button goes inside such an object.
class PopIn final : public Component {
public:
    static SceneObject& Add(SceneObject& parent, std::string name, Vec3 at);

private:
    void OnEnable() override;
    void OnDisable() override { spring_.Kill(); }

    Tween spring_;
};

}  // namespace pinloop
