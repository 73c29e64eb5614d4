/*
 * Places the text, its inset and the answer buttons of a popup at fixed spots on the panel, so
 * that popups built from them line up.
 */
#include "screens/message/message_frame.h"

namespace pinloop {
namespace {

constexpr Vec3 kTextAt{0, -1.2f, 0};
constexpr Vec2 kTextAreaSize{9, 2.6f};
constexpr float kButtonsY = -3.85f;

}  // namespace

SceneObject& MessageFrame::AddTextArea(SceneObject& panel) {
    return AddBox(panel, "txtArea", "ui/panel_inset", kTextAt, kTextAreaSize).object();
}

TextMesh& MessageFrame::AddText(SceneObject& panel, std::string text) {
    return AddLabel(panel, "txtBody", std::move(text), kTextAt, {.fitWidth = kTextAreaSize.x - 0.8f});
}

ButtonParts MessageFrame::AddAnswer(SceneObject& panel, std::string name, Slot slot, std::string text,
                                    std::string_view face) {
    ButtonLook look{.text = std::move(text), .face = face, .size = {5.6f, 1.8f}};
    if (slot == Slot::Center) return AddButton(panel, std::move(name), {0, kButtonsY, 0}, look);
    // Side buttons 4.4 wide, centred on -2.3 and 2.3, reach from -4.5 to -0.1 and from 0.1 to 4.5.
    // The full 5.6 would make them overlap.
    look.size.x = 4.4f;
    look.textSize = 0.62f;
    return AddButton(panel, std::move(name), {slot == Slot::Left ? -2.3f : 2.3f, kButtonsY, 0}, look);
}

}  // namespace pinloop
