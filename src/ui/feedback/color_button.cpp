#include "ui/feedback/color_button.h"

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/random.h"
#include "ui/controls/sprite_button.h"
#include "ui/shapes/plane_mesh_object.h"
#include "ui/shapes/plane_round_spot_object.h"

namespace pinloop {
namespace {

// Those that the object has, in the order of the kinds.
template <class Base, class... Kinds>
std::vector<Base*> FirstOfEach(const SceneObject& object) {
    std::vector<Base*> found{object.GetComponent<Kinds>()...};
    std::erase(found, nullptr);
    return found;
}

std::vector<Renderer*> RenderersOf(const SceneObject& object) {
    return FirstOfEach<Renderer, Sprite, SlicedSprite, TextMesh>(object);
}

std::vector<FlatShape*> ShapesOf(const SceneObject& object) {
    return FirstOfEach<FlatShape, PlaneRoundSpotObject, PlaneMeshObject>(object);
}

}  // namespace

void ColorButton::Awake() {
    button->ButtonDownEvent.Add(this, &ColorButton::OnDown);
    button->ButtonUpEvent.Add(this, &ColorButton::OnUp);
    PickRandomColor();
}

void ColorButton::OnCopied(const CopyMap& copies) {
    copies.Relink(button);
    copies.Relink(targetObject);
}

void ColorButton::SetOriginalColor() {
    for (const Renderer* renderer : RenderersOf(*targetObject)) originalColor = renderer->color;
    for (const FlatShape* shape : ShapesOf(*targetObject)) originalColor = shape->color();
}

void ColorButton::OnDown(SpriteButton&) {
    PickRandomColor();
    Apply(downColor);
}

void ColorButton::OnUp(SpriteButton&) { Apply(upColorOriginal ? originalColor : upColor); }

void ColorButton::PickRandomColor() {
    if (randomColor)
        downColor = colors[static_cast<size_t>(Random::Range(0, static_cast<int>(colors.size())))];
}

// A target that is gone must not break the button's press.
void ColorButton::Apply(Color color) const {
    if (!targetObject) return;
    for (Renderer* renderer : RenderersOf(*targetObject)) renderer->color = color;
    for (FlatShape* shape : ShapesOf(*targetObject)) shape->SetColor(color);
}

}  // namespace pinloop
