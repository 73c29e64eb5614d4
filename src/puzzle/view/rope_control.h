// A rope with its shadow, from the dot that it is a child of to a point.
#pragma once

#include "engine/render/sprite.h"

namespace pinloop {

// All lengths are local, so a rope stays right when the board is scaled.
class RopeControl final : public Component {
public:
    static constexpr const char* kTemplate = "obj/Rope";
    // Picture pixels a second.
    static constexpr float DESC_SPEED = 2464;

    static void Build(SceneObject& object);

    // Stretches the rope to that offset from its dot. False when that leaves it without length.
    bool Draw(Vec2 reach);
    // The thin look of the first crossing of a double segment.
    void SetRopeDual();

    // Tints the picture.
    void SetColor(Color color);
    Color GetColor() const { return sprite_->color; }
    // Takes the look of a palette colour, at once or over a second.
    void SetColor(std::string_view name);
    void FadeToColor(std::string_view name);

    // Winds the rope back to its dot, and destroys it.
    void TryDownSizing() { shrinking_ = true; }

    const Sprite& sprite() const { return *sprite_; }
    bool dual() const { return dual_; }

    // Logs every change of tint.
    bool enableTracking = false;

private:
    void Update() override;
    void SetLength(float pixels);

    Ref<Sprite> sprite_;
    Ref<Sprite> shadow_;
    float lastDist_ = 0;
    bool dual_ = false;
    bool shrinking_ = false;
};

}  // namespace pinloop
