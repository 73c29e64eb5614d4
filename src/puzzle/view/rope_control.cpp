/*
 * Draws a rope as two strips, a picture and its shadow, that share one angle and one length.
 * `Draw` turns both and hands the length to `SetLength`, which keeps it in `lastDist_`. Once
 * shrinking is switched on, `Update` shortens the strips from that value frame by frame, and
 * destroys the object when nothing is left.
 */
#include "puzzle/view/rope_control.h"

#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "puzzle/level/palette.h"
#include "puzzle/view/parts.h"

namespace pinloop {
namespace {

constexpr float kThickness = 32;
// Behind the guide lines, whichever way the rope runs.
constexpr Vec3 kShadowOffset{0, -0.13f, 5};
constexpr Vec3 kThinShadowScale{1, 0.55f, 1};
constexpr float kFadeSeconds = 1;

std::string PictureOf(std::string_view look) { return "board/rope_" + std::string(look); }

Sprite& AddStrip(SceneObject& rope, std::string name, Vec3 position, std::string_view look) {
    auto& strip = rope.AddChild(std::move(name), position).AddComponent<TiledSprite>(PictureOf(look));
    // With its pivot at the left end, the strip stays fixed at the dot while its length changes.
    strip.SetPivot(Pivot::kLeft);
    return strip;
}

}  // namespace

void RopeControl::Build(SceneObject& object) {
    auto& rope = object.AddComponent<RopeControl>();
    rope.sprite_ = AddStrip(object, "sprite", {0, 0, 0}, Palette::kDefaultName);
    rope.shadow_ = AddStrip(object, "shadow", kShadowOffset, "shadow");
}

bool RopeControl::Draw(Vec2 reach) {
    // The opposite direction plus half a turn is the direction itself: a reach of (0, 1) gives
    // about -90 + 180 = 90.
    const float angle = BoardAngle(-reach) + 180;
    sprite_->transform().SetLocalAngle(angle);
    shadow_->transform().SetLocalAngle(angle);
    SetLength(glm::length(reach) * kPixelsPerUnit);
    return lastDist_ > 0;
}

void RopeControl::SetLength(float pixels) {
    lastDist_ = pixels;
    sprite_->SetDimensions({pixels, kThickness});
    shadow_->SetDimensions({pixels, kThickness});
}

// Comes before a colour is named: the full look carries its colour in the picture, which is
// replaced here, and leaves the tint white.
void RopeControl::SetRopeDual() {
    dual_ = true;
    sprite_->SetPicture(PictureOf("half"));
    shadow_->transform().SetLocalScale(kThinShadowScale);
}

void RopeControl::SetColor(Color color) {
    if (enableTracking) Log::Error("set rope color : " + ToText(color));
    sprite_->color = color;
}

void RopeControl::SetColor(std::string_view name) {
    Tweens::Kill(*this);
    // The thin look has one picture for all colours.
    if (dual_) return SetColor(Palette::GetRGBColor(name));
    sprite_->SetPicture(PictureOf(Palette::Find(name) ? name : Palette::kDefaultName));
    SetColor(Colors::kWhite);
}

void RopeControl::FadeToColor(std::string_view name) {
    // Also stops a fade that is still running, which would otherwise tint the rope against the new
    // one.
    SetColor(Palette::kDefaultName);
    Tweens::To(
        this, [] { return Colors::kWhite; }, [this](Color color) { SetColor(color); },
        Palette::GetRGBColor(name), kFadeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, look = std::string(name)] { SetColor(look); });
}

void RopeControl::Update() {
    if (!shrinking_) return;
    if (lastDist_ <= 0) return object().Destroy();
    // The last step stops at zero, and the next frame destroys the rope.
    SetLength(std::max(0.0f, lastDist_ - DESC_SPEED * Time::DeltaTime()));
}

}  // namespace pinloop
