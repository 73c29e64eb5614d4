// The older sound facade, which plays through the scene's `SoundManager`.
#pragma once

#include <string_view>

namespace pinloop {

class TypeInfo;

// It shares the stored switches with `ZTSoundHelper`, but each reads them once a run.
class Sound final {
public:
    static void Describe(TypeInfo& type);

    static void Play(std::string_view soundName, float volume = 1, float pitch = 1, bool loop = false);
    static void PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade);
    static void Stop(std::string_view soundName);
    static void StopByName(std::string_view soundName) { Stop(soundName); }
    static void StopBGM();
    static bool IsPlaySound(std::string_view soundName);
    static void SetBGMVolume(float volume);
    // The master volume.
    static void SetVolume(float volume);

    static bool EnableSFX();
    static void SetEnableSFX(bool enable);
    static bool EnableBGM();
    static void SetEnableBGM(bool enable);
};

}  // namespace pinloop
