/*
 * Draws a thin scrollbar beside the right screen edge from a middle part and two half-disc caps.
 * The visible and content lengths give the thumb its size, the scroll percent moves it, and a
 * percent outside 0..1 squashes it against that end. The lengths have to be set before the parts
 * are built, since the layout is worked out from them. Until the parts exist, a percent or colour
 * is only stored, and is applied when they are created.
 */
#include "ui/scrolling/sprite_scrollbar_ext.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/runtime/log.h"
#include "engine/tween/tween.h"
#include "foundation/tools/zt_tool.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kWidthMillimeters = 0.5f;
constexpr float kWidthsFromScreenEdge = 2;
// Shares of the bar's length.
constexpr float kShortestThumb = 0.1f;
constexpr float kWheelStep = 0.1f;
// A share of the thumb's length.
constexpr float kDrawnThumb = 0.95f;

constexpr float kShownAlpha = 0.5f;
constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.3f;
constexpr float kHideDelaySeconds = 0.35f;

// A unit square, to be scaled.
Transform& AddPart(SceneObject& pivot, std::string name) {
    SceneObject& part = pivot.AddChild(std::move(name));
    part.AddComponent<Sprite>().SetSize({1, 1});
    return part.transform();
}

// Half a disc, because a whole one would darken the translucent middle where they overlap.
Transform& AddCap(SceneObject& pivot, std::string name, Vec2 flatSide) {
    Transform& cap = AddPart(pivot, std::move(name));
    cap.object().GetComponent<Sprite>()->SetPicture("ui/circle");
    cap.object().AddComponent<ClipRegion>(Rect::FromSize({1, 1}, flatSide));
    return cap;
}

}  // namespace

void SpriteScrollbarExt::OnDisable() {
    Tweens::Kill(*this);
    SetMatColor(Colors::kClear);
}

void SpriteScrollbarExt::OnCopied(const CopyMap& copies) {
    for (Ref<Transform>* part : {&thumb_, &pivot_, &center_, &top_, &bot_}) copies.Relink(*part);
}

void SpriteScrollbarExt::InitScrollBar(float visible, float content) {
    SetBarData(visible, content);
    CreateThumb();
}

void SpriteScrollbarExt::UpdateScrollBar(float visible, float content) {
    SetBarData(visible, content);
    UpdateScrollBarAppearance();
}

Camera* SpriteScrollbarExt::FindCamera() const {
    Camera* camera = Scene::FindCameraForObject(object());
    return camera ? camera : Camera::Main();
}

float SpriteScrollbarExt::SCROLLBAR_WIDTH() {
    // 0 means not known yet, so without a camera the next call tries again.
    if (width_ != 0) return width_;
    if (const Camera* camera = FindCamera()) {
        width_ = ZTTool::ConvertMillimeterToWorldLength(camera, kWidthMillimeters);
    }
    return width_;
}

void SpriteScrollbarExt::SetBarData(float visible, float content) {
    scrollBarLength_ = visible;
    contentLength_ = content;
    // The thumb takes the visible share of the bar: with 10 of 40 visible, 10 / 40 * 10 = 2.5.
    thumbLength_ = content == 0 ? 0 : visible / content * visible;
    const Camera* camera = FindCamera();
    if (!camera) {
        Log::Error("SpriteScrollbarExt.SetBarData - camera not found");
        return;
    }
    const Vec3 inset(kWidthsFromScreenEdge * SCROLLBAR_WIDTH(), 0, 0);
    transform().SetPosition(camera->ViewportToWorldPoint(Pivot::kBottomRight) - inset);
    transform().SetLocalPosition({transform().localPosition().x, 0, 0});
    // With 10 of 200 visible the thumb would be 0.5 long; the floor of a tenth of the bar makes
    // that 1, and 0.95 is drawn.
    thumbImgLength_ = kDrawnThumb * std::max(kShortestThumb * visible, thumbLength_);
}

void SpriteScrollbarExt::CreateThumb() {
    if (!object().children().empty()) return;
    SceneObject& thumb = object().AddChild("Thumb");
    SceneObject& pivot = thumb.AddChild("Pivot");
    thumb_ = thumb.transform();
    pivot_ = pivot.transform();
    center_ = AddPart(pivot, "center");
    top_ = AddCap(pivot, "top", Pivot::kBottom);
    bot_ = AddCap(pivot, "bot", Pivot::kTop);
    SetMatColor(matColor_);
    UpdateScrollBarAppearance();
}

void SpriteScrollbarExt::UpdateScrollBarAppearance() {
    if (!thumb_) return;
    top_->SetLocalScale(Vec3(SCROLLBAR_WIDTH()));
    bot_->SetLocalScale(Vec3(SCROLLBAR_WIDTH()));
    SetScrollPercentWithoutEvent(rawPercent_);
}

void SpriteScrollbarExt::UpdateThumbsPosition() {
    if (!thumb_) return;
    const Vec3 toEnd(0, center_->localScale().y / 2, 0);
    center_->SetLocalPosition({0, 0, 0});
    top_->SetLocalPosition(toEnd);
    bot_->SetLocalPosition(-toEnd);
}

void SpriteScrollbarExt::SetScrollPercentWithoutEvent(float rawPercent) {
    rawPercent_ = rawPercent;
    if (!thumb_) return;
    const float percent = Clamp01(rawPercent);
    // Moves by the clamped percent; what lies beyond it goes to ResizeThumb. With a bar of 10 and
    // a thumb of 2.5, 0.5 is 3.75 down.
    thumb_->SetLocalPosition({0, -(scrollBarLength_ - thumbLength_) * percent, 0});
    ResizeThumb(rawPercent - percent);
}

void SpriteScrollbarExt::ResizeThumb(float over) {
    if (!thumb_) return;
    // With a bar of 10 and a thumb of 2.5, a percent 0.05 past the end takes 0.05 * 10 / 2.5 = 0.2
    // off the drawn length. The cap keeps that length from going below 0.
    const float squash =
        thumbLength_ > 0 ? std::min(thumbImgLength_, std::abs(over) * scrollBarLength_ / thumbLength_) : 0;
    center_->SetLocalScale({width_, thumbImgLength_ - squash, 1});
    UpdateThumbsPosition();
    const float restingY = -thumbImgLength_ / 2 - SCROLLBAR_OFFSET_MULIPLE * thumbImgLength_;
    // Shifting by half of what was taken off holds one edge of the middle part in place: the lower
    // one past the end, the upper one before the start.
    pivot_->SetLocalPosition({0, restingY - std::copysign(squash / 2, over), 0});
}

float SpriteScrollbarExt::stepPercent() const {
    const float range = contentLength_ - scrollBarLength_;
    // One notch scrolls a tenth of the visible length: 10 of 40 visible leaves a range of 30, and
    // 1 / 30 of that is 1.
    return range > 0 ? kWheelStep * scrollBarLength_ / range : kWheelStep;
}

void SpriteScrollbarExt::AnimateShow() { FadeTo(kShownAlpha, kShowSeconds, 0); }

void SpriteScrollbarExt::AnimateHide() { FadeTo(0, kHideSeconds, kHideDelaySeconds); }

void SpriteScrollbarExt::FadeTo(float alpha, float seconds, float delay) {
    // A delayed hide may still be waiting, and would fade out a bar that has just been shown
    // again. The new fade starts from the current colour, so a half-faded bar does not jump.
    Tweens::Kill(*this);
    Tweens::To(
        this, [this] { return matColor_; }, [this](Color color) { SetMatColor(color); },
        Colors::kBlack.WithAlpha(alpha), seconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .SetId(name());
}

void SpriteScrollbarExt::SetMatColor(Color color) {
    matColor_ = color;
    for (const Ref<Transform>* part : {&center_, &top_, &bot_}) {
        if (*part) (*part)->object().GetComponent<Sprite>()->color = color;
    }
}

}  // namespace pinloop
