// A disc or a ring whose colour runs from the inside to the rim.
#pragma once

#include "ui/shapes/flat_shape.h"

namespace pinloop {

class PlaneRoundSpotObject final : public FlatShape {
public:
    Color color() const override { return innerColor; }
    Color colorOuterBlur() const { return innerColor; }
    // The rim gets the same colour, or fades out. Both do nothing when the inside has that colour already.
    void SetColor(Color value) override { Recolor(value, value); }
    void SetColorOuterBlur(Color value) { Recolor(value, value.WithAlpha(0)); }

    int divideCount = 36;
    // Above 0 it makes a ring.
    float innerRadius = 0;
    float outerRadius = 1;
    Color innerColor = Colors::kWhite;
    Color outerColor = Colors::kBlack;

private:
    Mesh MakeMesh() const override { return innerRadius > 0 ? MakeRing() : MakeDisc(); }
    Mesh MakeDisc() const;
    Mesh MakeRing() const;
    // Clockwise, from half a segment past straight up.
    Vec3 RimDirection(int segment) const;
    void Recolor(Color inner, Color outer);
};

}  // namespace pinloop
