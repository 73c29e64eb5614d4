/*
 * Builds the pieces of a layout as child objects: pictures, boxes and labels first, then buttons,
 * a coin bar and whole panels made out of them. `MakeButton` turns any object into something that
 * can be pressed and sends its clicks to the handler above it. The object must therefore already
 * hang below its handler when it is made a button, and a panel's popup must have its handler
 * before `AddPanel` is called.
 */
#include "ui/layout/widgets.h"

#include "ui/feedback/button_tween.h"
#include "ui/layout/member.h"

namespace pinloop {
namespace {

constexpr float kSpringSeconds = 0.6f;
// A button's face is raised on a darker foot, so its middle lies above that of the picture.
constexpr float kFaceLift = 0.12f;
// Kept free on each side of a button's content; a third of it separates the icon from the label.
constexpr float kLabelMargin = 0.45f;
constexpr float kIconWidth = 0.95f;
constexpr float kTitlePlateHeight = 1.7f;
// Farther from the camera, which stands at a negative z, than a panel at 0, so the panel is drawn
// over it.
constexpr float kDimmerZ = 10;

TextMesh& AddRaisedLabel(SceneObject& parent, std::string name, std::string text, Vec3 at, float size,
                         float room) {
    TextMesh& label = AddLabel(parent, std::move(name), std::move(text), at,
                               {.size = size, .color = Colors::kWhite, .fitWidth = room});
    label.shadowColor = look::kTextShadow;
    return label;
}

}  // namespace

Sprite& AddPicture(SceneObject& parent, std::string name, std::string_view picture, Vec3 at, float width) {
    auto& sprite = parent.AddChild(std::move(name), at).AddComponent<Sprite>(picture);
    // One factor for both axes keeps the proportions: a 2 by 1 picture asked for a width of 3
    // becomes 3 by 1.5. A width of 0 keeps the picture's own size.
    if (width > 0) sprite.SetSize(sprite.size() * (width / sprite.size().x));
    return sprite;
}

Sprite& AddBox(SceneObject& parent, std::string name, std::string_view picture, Vec3 at, Vec2 size) {
    auto& box = parent.AddChild(std::move(name), at).AddComponent<SlicedSprite>(picture);
    // Unlike in `AddPicture`, width and height are set independently, so the proportions may
    // change.
    box.SetSize(size);
    return box;
}

TextMesh& AddLabel(SceneObject& parent, std::string name, std::string text, Vec3 at, const LabelLook& look) {
    const TextStyle style{
        .size = look.size, .pivot = look.pivot, .wrapWidth = look.wrapWidth, .fitWidth = look.fitWidth};
    auto& label = parent.AddChild(std::move(name), at).AddComponent<TextMesh>(std::move(text), style);
    label.color = look.color;
    return label;
}

SpriteUIItem& MakeButton(SceneObject& object, Vec2 touchSize) {
    object.AddComponent<BoxCollider>(Vec3(touchSize, 1));
    auto& item = object.AddComponent<SpriteUIItem>();
    item.SendMessageOnClickMethodName = "OnClick";
    // The nearest handler is looked up once, now. If there is none, the item is left without a
    // message target.
    if (auto* handler = dynamic_cast<Component*>(object.GetComponentInParent<IHandlerBase>())) {
        item.sendMessageTarget = handler->object();
        item.sendMessageTargetComponent = handler;
    }
    object.AddComponent<ButtonTween>(item).tweenDuration = kSpringSeconds;
    return item;
}

ButtonParts AddButton(SceneObject& parent, std::string name, Vec3 at, const ButtonLook& look) {
    Sprite& face = AddBox(parent, std::move(name), look.face, at, look.size);
    SceneObject& button = face.object();
    MakeButton(button, look.size);

    // `room` is what remains for the content, around the button's middle. A button 6 wide has 5.1,
    // from -2.55 to 2.55.
    Rect room = Rect::FromSize(look.size - 2 * kLabelMargin);
    if (!look.icon.empty()) {
        AddPicture(button, "icon", look.icon, {room.min.x + kIconWidth / 2, kFaceLift, 0}, kIconWidth);
        // The label gets what the icon leaves: in that button the room now starts at -1.45, so the
        // label is centred at 0.55 and has a width of 4.
        room.min.x += kIconWidth + kLabelMargin / 3;
    }
    return {button, face,
            AddRaisedLabel(button, "label", look.text, {room.center().x, kFaceLift, 0}, look.textSize,
                           room.width())};
}

SceneObject& AddRoundButton(SceneObject& parent, std::string name, Vec3 at, const RoundButtonLook& look) {
    SceneObject& button = AddPicture(parent, std::move(name), look.face, at, look.diameter).object();
    // The touch area is the square around the round face, so its corners take presses too.
    MakeButton(button, Vec2(look.diameter));
    // Lift and width follow the diameter, so the icon keeps its place on a face of any size.
    AddPicture(button, "icon", look.icon, {0, 0.03f * look.diameter, 0}, 0.52f * look.diameter);
    return button;
}

TextMesh& AddCoinBar(SceneObject& parent, Vec3 at) {
    SceneObject& bar = AddBox(parent, "coinBar", "ui/pill", at, {2.9f, 1.1f}).object();
    // The coin overhangs the bar on purpose of its numbers: its left edge is at -1.15 - 0.625 =
    // -1.775, the bar's at -1.45.
    AddPicture(bar, "coin", "rewards/coin", {-1.15f, 0, 0}, 1.25f);
    // The label is returned so that the caller can replace the initial "0" with the amount.
    return AddLabel(bar, "txtCoin", "0", {0.35f, 0, 0}, {.size = 0.62f, .fitWidth = 1.6f});
}

Sprite& AddDimmer(SceneObject& popup) {
    auto& dimmer = popup.AddChild("dimmer", {0, 0, kDimmerZ}).AddComponent<Sprite>();
    // Large enough for a screen of any shape.
    dimmer.SetSize(look::kViewSize * 100.0f);
    dimmer.color = look::kDimmer;
    return dimmer;
}

PanelParts AddPanel(SceneObject& popup, const PanelLook& look) {
    // A child of the popup and not of the panel, so it stays in place while the panel slides.
    SceneObject& dimmer = AddDimmer(popup).object();
    SceneObject& panel = AddBox(popup, "panel", "ui/panel", {0, 0, 0}, look.size).object();
    // This searches from the panel for the popup's handler, so the panel has to be attached to the
    // popup by now.
    Member::SlideIn(panel, &dimmer);

    const Vec2 corner = look.size / 2.0f;
    // Leaves 1.5 free at each end of the plate: a panel 9 wide has a plate of 6, and its title at
    // most 4.2.
    const float plateWidth = look.size.x - 3;
    SceneObject& plate = AddBox(panel, "titlePlate", "ui/panel_title", {0, corner.y - 0.2f, 0},
                                {plateWidth, kTitlePlateHeight})
                             .object();
    if (look.closable) {
        // The middle lies 0.4 inside the corner on both axes; with a radius of 0.675 the button
        // reaches 0.275 past the panel's edges.
        AddRoundButton(panel, "btnClose", {corner - 0.4f, 0},
                       {.icon = "icons/close", .diameter = 1.35f, .face = RoundButtonLook::kDanger});
    }
    return {panel, AddRaisedLabel(plate, "txtTitle", look.title, {0, 0.08f, 0}, look::kTitleSize,
                                  plateWidth - 1.8f)};
}

}  // namespace pinloop
