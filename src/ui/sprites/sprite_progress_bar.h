// A sprite whose right edge stands at a percentage of its width.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

class SpriteProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    static SpriteProgressBar& AddComponent(SceneObject& object,
                                           std::shared_ptr<const SpriteCollection> collection,
                                           std::string_view spriteName);
    // A sprite's id is its place in the collection, which is in the order of the names.
    static SpriteProgressBar& AddComponent(SceneObject& object,
                                           const std::shared_ptr<const SpriteCollection>& collection,
                                           int spriteId);
    // On a new object. `region` is in the picture's pixels, from its bottom left.
    static SpriteProgressBar& CreateFromTexture(PictureRef texture, const Rect& region,
                                                Vec2 pivot = Pivot::kCenter);

    // Beyond 100 the whole picture is stretched.
    float Percent() const { return percent_; }
    void SetPercent(float percent);
    // On, the picture stands still and is cut off at the bar's end. Off, it slides in with its right end
    // first.
    bool IsLeftDraw() const { return isLeftDraw_; }
    void SetIsLeftDraw(bool isLeftDraw);

private:
    static constexpr float kFull = 100;

    void BuildMesh(Mesh& mesh) const override;
    float magnification() const override;

    float percent_ = kFull;
    bool isLeftDraw_ = false;
    Rect uv_ = kWholePicture;
};

}  // namespace pinloop
