/*
 * Holds two switches and three volumes in memory for the run and passes requests on to `ZTSound`.
 * They sit in one `SoundSettings`, which `Current()` builds at first use; building it also
 * initialises the player and applies the stored master volume. Effects and music start only while
 * their switch is on, at the stored volume of their kind, whereas stop and query calls go straight
 * through. The setters save and act only when the value changes.
 */
#include "foundation/sound/zt_sound_helper.h"

#include "foundation/sound/sound_common.h"
#include "foundation/sound/zt_sound.h"

namespace pinloop {
namespace {

// A volume preference that is read once, 1 if none is stored, and then answered from memory.
class StoredVolume final {
public:
    explicit StoredVolume(std::string_view key) : key_(key), value_(Prefs::GetFloat(key, 1)) {}

    float value() const { return value_; }
    // False when that is no change.
    bool Store(float value) {
        // The new value is taken and compared with the old in one step: going from 1 to 0.5 saves
        // and returns true, and a second 0.5 returns false without a write.
        if (std::exchange(value_, value) == value) return false;
        Prefs::SetFloat(key_, value);
        Prefs::Save();
        return true;
    }

private:
    // Only a view, so the key's text must outlive the object, as the literals below do.
    std::string_view key_;
    float value_;
};

struct SoundSettings {
    SoundSettings() {
        // The members below are initialised before this body runs, so the player and the master
        // volume are ready here.
        player.Initialize();
        Audio::SetMasterVolume(volumeMaster.value());
    }

    ZTSound& player = ZTSound::Instance();
    SoundSwitch effects = SoundSwitch::Effects();
    SoundSwitch music = SoundSwitch::Music();
    StoredVolume volumeMaster{"Sound.volumeMaster"};
    // This volume and the next are not applied at the start, because each play request carries its
    // own.
    StoredVolume volumeSFX{"Sound.volumeSFX"};
    StoredVolume volumeBGM{"Sound.volumeBGM"};
};

SoundSettings& Current() { return State<SoundSettings>(); }
// Goes through `Current()` rather than `ZTSound::Instance()`, so the player is initialised
// whichever call comes first.
ZTSound& Player() { return Current().player; }

}  // namespace

void ZTSoundHelper::Describe(TypeInfo& type) {
    // A function pointer carries no default arguments. The lambdas fill them in, so `PlayBGM` by
    // name alone means channel 0, looped and faded.
    type.Static(
            "Play", +[](std::string_view clipName) { Play(clipName); })
        .Static(
            "PlayBGM", +[](std::string_view clipName) { PlayBGM(clipName); })
        .Static(
            "StopBGM", +[] { StopBGM(); })
        .Static("Stop", &Stop)
        .Static("StopAll", &StopAll)
        .Static("IsPlaying", &IsPlaying)
        .Static("EnableSFX", &EnableSFX)
        .Static("EnableBGM", &EnableBGM)
        .Static("VolumeMaster", &VolumeMaster)
        .Static("VolumeSFX", &VolumeSFX)
        .Static("VolumeBGM", &VolumeBGM);
}

bool ZTSoundHelper::EnableSFX() { return Current().effects.on(); }

void ZTSoundHelper::SetEnableSFX(bool enable) {
    if (enable != EnableSFX()) Current().effects.Store(enable);
}

bool ZTSoundHelper::EnableBGM() { return Current().music.on(); }

void ZTSoundHelper::SetEnableBGM(bool enable) {
    if (enable == EnableBGM()) return;
    Current().music.Store(enable);
    if (!enable) StopBGMAll(true);
}

float ZTSoundHelper::VolumeMaster() { return Current().volumeMaster.value(); }

void ZTSoundHelper::SetVolumeMaster(float volume) {
    if (Current().volumeMaster.Store(volume)) Audio::SetMasterVolume(volume);
}

float ZTSoundHelper::VolumeSFX() { return Current().volumeSFX.value(); }

void ZTSoundHelper::SetVolumeSFX(float volume) {
    if (Current().volumeSFX.Store(volume)) Player().SetVolumeSFX(volume);
}

float ZTSoundHelper::VolumeBGM() { return Current().volumeBGM.value(); }

void ZTSoundHelper::SetVolumeBGM(float volume) {
    if (Current().volumeBGM.Store(volume)) Player().SetVolumeBGM(volume);
}

void ZTSoundHelper::PlayBGM(std::string_view clipName, int channel, bool loop, bool useFade) {
    if (EnableBGM()) Player().PlayBGM(clipName, VolumeBGM(), channel, loop, useFade);
}

void ZTSoundHelper::StopBGM(int channel, bool useFade, float fadeTime) {
    Player().StopBGM(channel, useFade, fadeTime);
}

void ZTSoundHelper::StopBGMAll(bool useFade) { Player().StopBGMAll(useFade); }

void ZTSoundHelper::Play(std::string_view clipName, bool loop, float pitch) {
    if (EnableSFX()) Player().Play(clipName, VolumeSFX(), loop, pitch);
}

void ZTSoundHelper::Stop(std::string_view clipName) { Player().Stop(clipName); }

void ZTSoundHelper::StopAll() { Player().StopAll(); }

bool ZTSoundHelper::IsPlaying(std::string_view clipName) { return Player().IsPlaying(clipName); }

void ZTSoundHelper::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
    Player().SetMaxChannelForClip(clipName, maxChn);
}

}  // namespace pinloop
