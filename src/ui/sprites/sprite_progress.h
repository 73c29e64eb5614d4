// Shows the sprite on its object as a partly filled bar, by cutting each of its quads off.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

// It cuts the mesh that the sprite has at the start.
class SpriteProgress final : public Component {
public:
    // From the left, or from the bottom.
    enum class eSTYLE { eLANDSCAPE, ePORTRATE };

    // Shows the present `value`.
    void Commit();

    eSTYLE eStyle = eSTYLE::eLANDSCAPE;
    float min = 0;
    float max = 10;
    float value = 10;

private:
    void Start() override;

    std::optional<Mesh> whole_;
};

}  // namespace pinloop
