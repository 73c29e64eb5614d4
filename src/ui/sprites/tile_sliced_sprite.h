// A sliced sprite that can repeat its middle, so that a patterned frame grows without distortion.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

class TileSlicedSprite final : public SlicedSprite {
public:
    using SlicedSprite::SlicedSprite;

    // Off, it stretches like any sliced sprite.
    bool IsTiled() const { return isTiled_; }
    void SetIsTiled(bool isTiled);
    // Grows the tiled form to whole repeats instead of cutting the last ones off.
    bool IsFit() const { return isFit_; }
    void SetIsFit(bool isFit);

private:
    void BuildMesh(Mesh& mesh) const override;

    bool isTiled_ = false;
    bool isFit_ = false;
};

}  // namespace pinloop
