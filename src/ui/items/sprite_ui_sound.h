// Plays a UI item's sounds.
#pragma once

#include <array>

#include "ui/items/sprite_ui_item_control.h"

namespace pinloop {

class SpriteUISound final : public SpriteUIItemControl {
public:
    enum Moment : size_t { kDown, kUp, kClick, kRelease, kMomentCount };

    using SpriteUIItemControl::SpriteUIItemControl;

    void PlayDownSound() { PlaySound(buttonSounds[kDown]); }
    void PlayUpSound() { PlaySound(buttonSounds[kUp]); }
    void PlayClickSound() { PlaySound(buttonSounds[kClick]); }
    void PlayReleaseSound() { PlaySound(buttonSounds[kRelease]); }
    static void PlaySound(std::string_view clipName);

    // Clip names by `Moment`; an empty one plays nothing.
    std::array<std::string, kMomentCount> buttonSounds;

private:
    void OnEnable() override;
};

}  // namespace pinloop
