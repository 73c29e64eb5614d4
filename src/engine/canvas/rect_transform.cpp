/*
 * Works out a rectangle from its parent's on request, and places the object accordingly. Sizes are
 * not stored: rect() climbs through the parents for as long as the anchors are apart. ApplyLayout
 * writes only the position, so a changed field shows in rect() at once but moves the object only
 * at the next layout.
 */
#include "engine/canvas/rect_transform.h"

namespace pinloop {

RectTransform& RectTransform::Add(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                                  Vec2 anchor) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    // Equal anchors make the size exactly `sizeDelta`, whatever the parent's size.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    rect.ApplyLayout();
    return rect;
}

RectTransform& RectTransform::AddFilling(SceneObject& parent, std::string name, Vec2 margin) {
    // The margin is taken off both sides: 10 in a parent 400 wide gives 400 - 20 = 380. The
    // position that Add applied stays right, as the middle between the new anchors is the parent's
    // centre too.
    RectTransform& rect = Add(parent, std::move(name), {0, 0}, -2.0f * margin);
    rect.anchorMin = Pivot::kBottomLeft;
    rect.anchorMax = Pivot::kTopRight;
    return rect;
}

Rect RectTransform::parentRect() const {
    const auto* parent = object().parent() ? object().parent()->GetComponent<RectTransform>() : nullptr;
    return parent ? parent->rect() : Rect();
}

Rect RectTransform::rect() const {
    // Equal anchors skip the parent, which ends the climb early.
    const Vec2 stretched = anchorMin == anchorMax ? Vec2(0) : parentRect().size() * (anchorMax - anchorMin);
    return Rect::FromSize(stretched + sizeDelta, pivot);
}

Rect RectTransform::worldRect() const {
    const Rect local = rect();
    const Bounds world = transform().localToWorld()(Bounds{{local.min, 0}, {local.max, 0}});
    return {world.min, world.max};
}

void RectTransform::ApplyLayout() const {
    // The pivot's place between the anchors is found per axis: anchors at 0 and 1 with a pivot of
    // 0.5 give the parent's middle.
    const Vec2 position = parentRect().At(glm::mix(anchorMin, anchorMax, pivot)) + anchoredPosition;
    transform().SetLocalPosition({position, transform().localPosition().z});
}

}  // namespace pinloop
