// A screen's shop button, which reads "FREE" and wobbles now and then while the store has free coins.
#pragma once

#include "engine/render/text_mesh.h"

namespace pinloop {

class ShopButtonControl final : public Component {
public:
    Ref<TextMesh> txtLabel;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnInvalidateShopLabel(bool free);
    void WakeForNextWobble();

    bool onFree_ = false;
    float actionTick_ = 0;
    // The game clock at the last update while active: the count stands while the button is hidden.
    double lastUpdate_ = 0;
    RoutineHandle wake_;
};

// Adds "btnShop", which sends "OnClick" to its screen.
SceneObject& AddShopButton(SceneObject& parent, Vec3 at);

}  // namespace pinloop
