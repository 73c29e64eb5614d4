// A screen's shop button, which reads "FREE" and wobbles now and then while the store has free coins.
#pragma once

#include "engine/render/text_mesh.h"

namespace pinloop {

class ShopButtonControl final : public Component {
public:
    Ref<TextMesh> txtLabel;

private:
    void Awake() override;
    void Update() override;

    void OnInvalidateShopLabel(bool free);

    bool onFree_ = false;
    float actionTick_ = 0;
};

// Adds "btnShop", which sends "OnClick" to its screen.
SceneObject& AddShopButton(SceneObject& parent, Vec3 at);

}  // namespace pinloop
