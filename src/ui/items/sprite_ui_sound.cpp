/*
 * Subscribes to the item's four press events when enabled, so that each plays the clip stored for
 * its moment; without an item it subscribes to nothing.
 */
#include "ui/items/sprite_ui_sound.h"

#include "foundation/sound/zt_sound_helper.h"

namespace pinloop {

void SpriteUISound::PlaySound(std::string_view clipName) {
    if (!clipName.empty()) ZTSoundHelper::Play(clipName);
}

void SpriteUISound::OnEnable() {
    if (!uiItem) return;
    uiItem->OnDown.Add(this, &SpriteUISound::PlayDownSound);
    uiItem->OnUp.Add(this, &SpriteUISound::PlayUpSound);
    uiItem->OnClick.Add(this, &SpriteUISound::PlayClickSound);
    uiItem->OnRelease.Add(this, &SpriteUISound::PlayReleaseSound);
}

}  // namespace pinloop
