// Turns the plain sprite on its object into a nine-slice whose borders keep their size under the object's
// scale.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

// It works once, at its start: later changes of the scale, the settings or the sprite are not followed.
class SpriteExpand final : public Component {
public:
    // Takes the sprite's quad, then commits.
    void Init();
    // Writes the nine-slice of that quad into the sprite's mesh.
    void Commit();

    // Both in fractions of the sprite: what lies inside the borders, and the part of the picture to use.
    Rect marginRate{{0.1f, 0.1f}, {0.9f, 0.9f}};
    Rect uvRate = kWholePicture;

private:
    void Start() override { Init(); }

    Mesh quad_;
};

}  // namespace pinloop
