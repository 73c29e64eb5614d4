// Keeps the picture of its object's line in its own proportions.
#pragma once

#include "engine/render/line_renderer.h"

namespace pinloop {

class LineControl final : public Component {
private:
    void Awake() override { line_ = object().GetComponent<LineRenderer>(); }
    void Update() override { line_->textureScale = {1, 1}; }

    Ref<LineRenderer> line_;
};

}  // namespace pinloop
