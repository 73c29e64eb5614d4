// A thin upright scroll bar at the screen's right edge, which fades in while its list moves. It takes no
// touches.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class Camera;

class SpriteScrollbarExt final : public Component {
public:
    // The gap above the thumb, as a share of its length.
    static constexpr float SCROLLBAR_OFFSET_MULIPLE = 0.05f;

    void InitScrollBar(float visible, float content);
    void UpdateScrollBar(float visible, float content);
    void SetBarData(float visible, float content);
    void CreateThumb();
    void UpdateScrollBarAppearance();
    void UpdateThumbsPosition();
    // Squashes the thumb against the end that the list has passed by the fraction `over`, negative at the
    // top.
    void ResizeThumb(float over);
    void AnimateShow();
    void AnimateHide();

    // Takes the list's unclamped position.
    void SetScrollPercentWithoutEvent(float rawPercent);
    // The fraction that one notch of the wheel scrolls.
    float stepPercent() const;
    // Half a millimetre, in world units.
    float SCROLLBAR_WIDTH();

private:
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    Camera* FindCamera() const;
    void FadeTo(float alpha, float seconds, float delay);
    void SetMatColor(Color color);

    Ref<Transform> thumb_, pivot_, center_, top_, bot_;
    Color matColor_ = Colors::kClear;
    float scrollBarLength_ = 0;
    float contentLength_ = 0;
    float thumbLength_ = 0;
    float thumbImgLength_ = 0;
    float rawPercent_ = 0;
    float width_ = 0;
};

}  // namespace pinloop
