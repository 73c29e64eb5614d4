// Takes pictures, on demand, with the camera on its object, which it keeps off the screen.
#pragma once

#include "engine/render/camera.h"

namespace pinloop {

// A picture holds the camera's whole view, whatever its own shape.
class RenderTextureCamera final : public Component {
public:
    std::shared_ptr<Texture> BuildTexture2D() const;
    void BuildTexture2D(Texture& texture) const;
    // Renders nothing but the camera's background, and keeps no picture.
    void Clear() const;

    // Takes the size of the screen when it wakes.
    bool useFullScreen = false;
    int width = 256;
    int height = 256;
    // A new picture gets a mip chain.
    bool useMipMap = false;

private:
    void Awake() override;
    Camera& camera() const;
};

}  // namespace pinloop
