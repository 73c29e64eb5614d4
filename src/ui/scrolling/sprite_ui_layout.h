// Rectangles that announce their changes, from which a scroll area can take its lengths.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

class SpriteUILayout final : public Component {
public:
    explicit SpriteUILayout(Rect area = {}) : area_(area) {}

    const Rect& area() const { return area_; }
    // Moves the bottom left corner by `dMin` and the top right one by `dMax`.
    void Reshape(Vec2 dMin, Vec2 dMax) {
        area_ = {area_.min + dMin, area_.max + dMax};
        OnReshape.Raise(dMin, dMax);
    }

    Event<Vec2, Vec2> OnReshape;

private:
    Rect area_;
};

class SpriteUILayoutContainer final : public Component {
public:
    // The size of what it holds.
    Vec2 innerSize() const { return innerSize_; }
    void SetInnerSize(Vec2 size) {
        innerSize_ = size;
        OnChangeContent.Raise();
    }

    Event<> OnChangeContent;

private:
    Vec2 innerSize_{0, 0};
};

}  // namespace pinloop
