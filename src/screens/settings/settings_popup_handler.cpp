/*
 * Turns the name of a clicked button into a changed setting or a step out of the game, then brings
 * the icons up to date. InvalidateIcons keeps no state of its own but asks the owners of the
 * settings again, so the marks are right on entry as well as after a click. Describe registers
 * OnClick and InvalidateIcons under their names.
 */
#include "screens/settings/settings_popup_handler.h"

#include "foundation/sound/zt_sound_helper.h"
#include "monetisation/store/tillbox.h"
#include "platform/consent/zt_consent.h"
#include "platform/core/platform.h"
#include "puzzle/flow/pack_prompts.h"
#include "screens/director/director.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

void ToggleMusic() {
    ZTSoundHelper::SetEnableBGM(!ZTSoundHelper::EnableBGM());
    // Asks for the new state: when the music has just been switched off there is nothing to start.
    if (!ZTSoundHelper::EnableBGM()) return;
    // Clears whatever is still playing, so that the tune starts alone and from its beginning.
    ZTSoundHelper::StopAll();
    ZTSoundHelper::PlayBGM("intro_bgm");
}

}  // namespace

void SettingsPopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &SettingsPopupHandler::OnClick)
        .Method("InvalidateIcons", &SettingsPopupHandler::InvalidateIcons);
}

void SettingsPopupHandler::OnEscape() { Scene::ClosePopup(kName); }

void SettingsPopupHandler::OnClick(SpriteUIItem& item) {
    const std::string& button = item.name();
    // Before the click, which then only sounds when the effects come on.
    if (button == "btnSound") Director::SetSound(!Director::Sound());
    if (button != "btnTouch" && button != "btnDrag") Director::LoadWavFile("click");

    if (button == "btnTouch") {
        Director::SetTap(!Director::Tap());
    } else if (button == "btnBgm") {
        ToggleMusic();
    } else if (button == "btnNoti") {
        Director::SetNoti(!Director::Noti());
    } else if (button == "btnRate") {
        Tillbox::OpenStore({}, /*reviewPage=*/true);
    } else if (button == "btnContact") {
        OpenSupportMail();
    } else if (button == "btnConsentStatus") {
        ZTConsent::ShowOptOutAdsSetting({});
    } else if (button == "btnClose") {
        OnEscape();
    }
    // The branches above leave the icons alone; this one call catches up for whichever switch was
    // changed.
    InvalidateIcons();
}

void SettingsPopupHandler::InvalidateIcons() {
    strokes[kSound]->SetActive(!Director::Sound());
    strokes[kMusic]->SetActive(!ZTSoundHelper::EnableBGM());
    strokes[kNotifications]->SetActive(!Director::Noti());
    // The layout makes the panel taller under the same condition. The two must agree, or the link
    // would hang below the panel or leave a gap.
    btnChangeConsentStatus->SetActive(Platform::IsEU());
}

}  // namespace pinloop
