/*
 * Builds the settings popup: a panel with a row of three switches above a column of links. It
 * hands the handler the objects that are shown and hidden later, and leaves their first state to
 * it. The handler's OnClick compares the button names given here, so a name has to be changed in
 * both places.
 */
#include "screens/settings/settings_popup_layout.h"

#include "platform/core/platform.h"
#include "screens/settings/settings_popup_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

constexpr float kHeightWithTwoLinks = 9.9f;
// Measured from the panel's top edge.
constexpr float kSwitchesY = -2.7f, kFirstLinkY = -6.05f;
constexpr float kLinkPitch = 2.05f;

// Gives the switch's strike-through mark.
SceneObject& AddSwitch(SceneObject& content, std::string name, std::string_view icon, std::string caption,
                       float x) {
    // The name is copied, not moved, because the caption's name is made from it next: btnSound
    // gives btnSoundCaption.
    SceneObject& button = AddRoundButton(content, name, {x, kSwitchesY, 0}, {.icon = icon, .diameter = 2.2f});
    AddLabel(content, name + "Caption", std::move(caption), {x, kSwitchesY - 1.5f, 0},
             {.size = 0.48f, .color = look::kMutedText});
    return AddPicture(button, "stroke", "ui/strike", {0, 0.07f, 0}, 1.6f).object();
}

SceneObject& AddLink(SceneObject& content, std::string name, std::string_view icon, std::string text,
                     float row) {
    // Rows 0, 1 and 2 lie at -6.05, -8.1 and -10.15, all measured down from the top edge, so a
    // taller panel does not move them.
    return AddButton(
               content, std::move(name), {0, kFirstLinkY - kLinkPitch * row, 0},
               {.text = std::move(text), .icon = icon, .face = ButtonLook::kSecondary, .size = {7.4f, 1.8f}})
        .object;
}

}  // namespace

void AddSettingsPopup() {
    auto& popup = Member::Add<SettingsPopupHandler>(SettingsPopupHandler::kName);
    // One more pitch makes room for the third link: 9.9 becomes 11.95, and the space below the
    // last link stays the same.
    const float height = kHeightWithTwoLinks + (Platform::IsEU() ? kLinkPitch : 0);
    SceneObject& panel = AddPanel(popup.object(), {.title = "Settings", .size = {10.6f, height}}).panel;
    // The panel's origin is its middle, so half the height up is its top edge, from which the rows
    // are measured.
    SceneObject& content = panel.AddChild("content", {0, height / 2, 0});

    // The order has to follow the handler's Switch values, which index this array: sound, music,
    // notifications.
    popup.strokes = {AddSwitch(content, "btnSound", "icons/sound", "Sound", -3),
                     AddSwitch(content, "btnBgm", "icons/music", "Music", 0),
                     AddSwitch(content, "btnNoti", "icons/bell", "Reminders", 3)};
    // The board has one way of drawing, so the choice between touching and dragging is not offered.
    AddRoundButton(content, "btnTouch", {0, 0, 0}, {.icon = "icons/touch"}).SetActive(false);

    AddLink(content, "btnRate", "icons/rate", "Rate us", 0);
    AddLink(content, "btnContact", "icons/mail", "Contact", 1);
    // Built even where the panel has no room for it; InvalidateIcons hides it there when the popup
    // is entered.
    popup.btnChangeConsentStatus = AddLink(content, "btnConsentStatus", "icons/shield", "Ad choices", 2);
}

}  // namespace pinloop
