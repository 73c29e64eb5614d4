// Tints a graphic while a `SpriteButton` is held.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class SpriteButton;

// The graphics are the sprite, the text, the round spot and the plane mesh on `targetObject`.
class ColorButton final : public Component {
public:
    static constexpr std::array<Color, 6> colors{Colors::kRed,  Colors::kGreen,   Colors::kBlue,
                                                 Colors::kCyan, Colors::kMagenta, Color::Hex(0xffeb04)};

    // Takes the colour of the last of the graphics, as the button does at its start.
    void SetOriginalColor();

    // Both must be set before it wakes.
    Ref<SpriteButton> button;
    Ref<SceneObject> targetObject;
    // A release restores `originalColor` instead of showing `upColor`.
    bool upColorOriginal = false;
    // Each press picks `downColor` from `colors`.
    bool randomColor = false;
    Color downColor = Colors::kWhite;
    Color upColor = Colors::kWhite;
    Color originalColor = Colors::kWhite;

private:
    void Awake() override;
    void Start() override { SetOriginalColor(); }
    void OnCopied(const CopyMap& copies) override;

    void OnDown(SpriteButton&);
    void OnUp(SpriteButton&);
    void PickRandomColor();
    void Apply(Color color) const;
};

}  // namespace pinloop
