// The few pieces that every layout is made of. Positions and sizes are local world units; of two things at
// the same z, the one added later is in front.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/layout/look.h"

namespace pinloop {

struct LabelLook {
    float size = look::kBodySize;
    Color color = look::kText;
    Vec2 pivot = Pivot::kCenter;
    // As in `TextStyle`.
    float wrapWidth = 0;
    float fitWidth = 0;
};

struct ButtonLook {
    static constexpr std::string_view kPrimary = "ui/button_primary", kSecondary = "ui/button_secondary",
                                      kAccent = "ui/button_accent", kDanger = "ui/button_danger";

    std::string text;
    // A picture at the left edge; may be empty.
    std::string_view icon;
    std::string_view face = kPrimary;
    Vec2 size{6.2f, 1.8f};
    float textSize = look::kButtonSize;
};

struct RoundButtonLook {
    static constexpr std::string_view kPlain = "ui/button_round", kAccent = "ui/button_round_accent",
                                      kDanger = "ui/button_round_danger";

    std::string_view icon;
    float diameter = 1.6f;
    std::string_view face = kPlain;
};

struct PanelLook {
    std::string title;
    Vec2 size{10.6f, 11};
    // Adds "btnClose" on the top right corner.
    bool closable = true;
};

// What a builder hands back is for wiring the handler up, not for keeping.
struct ButtonParts {
    SceneObject& object;
    Sprite& face;
    TextMesh& label;
};

struct PanelParts {
    SceneObject& panel;
    TextMesh& title;
};

// In its own proportions, and at its own size when `width` is 0.
Sprite& AddPicture(SceneObject& parent, std::string name, std::string_view picture, Vec3 at, float width = 0);
// A nine-slice.
Sprite& AddBox(SceneObject& parent, std::string name, std::string_view picture, Vec3 at, Vec2 size);
TextMesh& AddLabel(SceneObject& parent, std::string name, std::string text, Vec3 at,
                   const LabelLook& look = {});

// Makes the object a springy button that sends "OnClick" to the screen or popup that it lies in.
SpriteUIItem& MakeButton(SceneObject& object, Vec2 touchSize);
ButtonParts AddButton(SceneObject& parent, std::string name, Vec3 at, const ButtonLook& look);
SceneObject& AddRoundButton(SceneObject& parent, std::string name, Vec3 at, const RoundButtonLook& look);

// Gives the label of the coin count.
TextMesh& AddCoinBar(SceneObject& parent, Vec3 at);
// Darkens whatever lies behind a popup.
Sprite& AddDimmer(SceneObject& popup);
// A popup's titled panel, which slides in over a dimmer. The content goes into `panel`, around its centre.
PanelParts AddPanel(SceneObject& popup, const PanelLook& look);

}  // namespace pinloop
