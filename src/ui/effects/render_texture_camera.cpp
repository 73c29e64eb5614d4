#include "ui/effects/render_texture_camera.h"

#include "engine/core/scope_exit.h"
#include "engine/render/screen.h"

namespace pinloop {

void RenderTextureCamera::Awake() {
    if (useFullScreen) {
        width = Screen::Width();
        height = Screen::Height();
    }
    camera().SetEnabled(false);
}

std::shared_ptr<Texture> RenderTextureCamera::BuildTexture2D() const {
    auto texture = std::make_shared<Texture>(width, height);
    BuildTexture2D(*texture);
    if (useMipMap) texture->AddMipChain();
    return texture;
}

void RenderTextureCamera::BuildTexture2D(Texture& texture) const { camera().RenderTo(texture); }

void RenderTextureCamera::Clear() const {
    uint32_t& mask = camera().cullingMask;
    const ScopeExit restore([&mask, shown = std::exchange(mask, 0)] { mask = shown; });
    BuildTexture2D();
}

Camera& RenderTextureCamera::camera() const { return *Ref<Camera>(object().GetComponent<Camera>()); }

}  // namespace pinloop
