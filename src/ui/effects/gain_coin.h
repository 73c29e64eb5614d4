// A floating text such as "+9" that rises, fades and removes itself. Its object carries a `TextMesh`.
#pragma once

#include "engine/render/text_mesh.h"

namespace pinloop {

class GainCoin final : public Component {
public:
    // Starts `offsetX` beside the object's present position and lasts 1 / `speed` seconds.
    void Init(std::string_view text, float offsetX, float speed);

private:
    void Update() override;
    // A text whose screen has gone must not finish rising when the screen comes back.
    void OnDisable() override { object().Destroy(); }

    Ref<TextMesh> txt_;
    Vec3 from_{0, 0, 0};
    float speed_ = 0;
    // The part of the effect that is still to come.
    float tick_ = 0;
};

}  // namespace pinloop
