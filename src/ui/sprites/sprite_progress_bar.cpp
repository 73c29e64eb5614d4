/*
 * Draws the bar as a single quad whose width and picture part follow the percentage. The setters
 * ask for a new mesh only when their value differs from the stored one.
 */
#include "ui/sprites/sprite_progress_bar.h"

namespace pinloop {

SpriteProgressBar& SpriteProgressBar::AddComponent(SceneObject& object,
                                                   std::shared_ptr<const SpriteCollection> collection,
                                                   std::string_view spriteName) {
    auto& bar = object.AddComponent<SpriteProgressBar>();
    bar.SetCollection(std::move(collection));
    bar.SetSprite(spriteName);
    return bar;
}

SpriteProgressBar& SpriteProgressBar::AddComponent(SceneObject& object,
                                                   const std::shared_ptr<const SpriteCollection>& collection,
                                                   int spriteId) {
    const bool known = collection && spriteId >= 0 && spriteId < std::ssize(*collection);
    // An unknown id is reported like an unknown name.
    return AddComponent(
        object, collection,
        known ? std::next(collection->begin(), spriteId)->first : "#" + std::to_string(spriteId));
}

SpriteProgressBar& SpriteProgressBar::CreateFromTexture(PictureRef texture, const Rect& region, Vec2 pivot) {
    auto& bar = SceneObject::Create("Sprite").AddComponent<SpriteProgressBar>();
    // The size must be read before the picture is moved away below. Pixels 64 to 128 of a picture
    // 256 wide become 0.25 to 0.5.
    if (texture) bar.uv_ = {region.min / texture->pixelSize(), region.max / texture->pixelSize()};
    bar.SetPicture(std::move(texture));
    bar.SetDimensions(region.size());
    bar.SetPivot(pivot);
    return bar;
}

void SpriteProgressBar::SetPercent(float percent) {
    if (std::exchange(percent_, percent) != percent) Invalidate();
}

void SpriteProgressBar::SetIsLeftDraw(bool isLeftDraw) {
    if (std::exchange(isLeftDraw_, isLeftDraw) != isLeftDraw) Invalidate();
}

void SpriteProgressBar::BuildMesh(Mesh& mesh) const {
    const float filled = percent_ / kFull;
    const float shown = Clamp01(filled);
    const float start = isLeftDraw_ ? 0 : 1 - shown;
    mesh.AddQuad({area().min, area().At({filled, 1})}, {uv_.At({start, 0}), uv_.At({start + shown, 1})});
}

// Divides by the larger share of the picture in use: a region half as wide and a quarter as high
// doubles the base's value. An empty region gives 1.
float SpriteProgressBar::magnification() const {
    const float share = std::max(uv_.width(), uv_.height());
    return share > 0 ? Sprite::magnification() / share : 1;
}

}  // namespace pinloop
