/*
 * Puts two stored switches in front of the scene's `SoundManager`. Starting an effect or music
 * asks the matching switch first and does nothing while it is off; the stop, query and volume
 * calls don't look at the switches. Both switches live in one `State` object, so what a setter
 * stores is what the next `Play` or `PlayBGM` sees.
 */
#include "foundation/sound/sound.h"

#include "foundation/sound/sound_common.h"
#include "foundation/sound/sound_manager.h"

namespace pinloop {
namespace {

struct Switches {
    SoundSwitch effects = SoundSwitch::Effects();
    SoundSwitch music = SoundSwitch::Music();
};

}  // namespace

void Sound::Describe(TypeInfo& type) {
    type.Static(
            "Play", +[](std::string_view soundName) { Play(soundName); })
        .Static("Stop", &Stop)
        .Static("StopByName", &StopByName)
        .Static("StopBGM", &StopBGM)
        .Static("IsPlaySound", &IsPlaySound)
        .Static("EnableSFX", &EnableSFX)
        .Static("EnableBGM", &EnableBGM);
}

void Sound::Play(std::string_view soundName, float volume, float pitch, bool loop) {
    if (EnableSFX()) SoundManager::Instance().Play(soundName, volume, pitch, loop);
}

void Sound::PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade) {
    if (EnableBGM()) SoundManager::Instance().PlayBGM(soundName, volume, channel, loop, useFade);
}

void Sound::Stop(std::string_view soundName) { SoundManager::Instance().Stop(soundName); }

void Sound::StopBGM() { SoundManager::Instance().StopBGM(); }

bool Sound::IsPlaySound(std::string_view soundName) {
    return SoundManager::Instance().IsPlaySound(soundName);
}

void Sound::SetBGMVolume(float volume) { SoundManager::Instance().SetBGMVolume(volume); }

void Sound::SetVolume(float volume) { Audio::SetMasterVolume(volume); }

bool Sound::EnableSFX() { return State<Switches>().effects.on(); }

void Sound::SetEnableSFX(bool enable) { State<Switches>().effects.Store(enable); }

bool Sound::EnableBGM() { return State<Switches>().music.on(); }

void Sound::SetEnableBGM(bool enable) {
    // Music that is already running doesn't watch the switch, so it has to be faded out here.
    // Switching on only stores the value, and the channels stay silent until the next `PlayBGM`.
    if (!enable) StopBGM();
    State<Switches>().music.Store(enable);
}

}  // namespace pinloop
