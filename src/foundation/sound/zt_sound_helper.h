// The game's way to sound: the player's sound settings, and requests that are played only while they allow.
#pragma once

#include <string_view>

namespace pinloop {

class TypeInfo;

// A changed setting is saved at once. Stopping works whatever the settings say.
class ZTSoundHelper final {
public:
    static void Describe(TypeInfo& type);

    static bool EnableSFX();
    static void SetEnableSFX(bool enable);
    static bool EnableBGM();
    // Off fades every channel out; on starts nothing.
    static void SetEnableBGM(bool enable);
    static float VolumeMaster();
    static void SetVolumeMaster(float volume);
    static float VolumeSFX();
    static void SetVolumeSFX(float volume);
    static float VolumeBGM();
    static void SetVolumeBGM(float volume);

    static void PlayBGM(std::string_view clipName, int channel = 0, bool loop = true, bool useFade = true);
    static void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
    static void StopBGMAll(bool useFade);

    static void Play(std::string_view clipName, bool loop = false, float pitch = 1);
    static void Stop(std::string_view clipName);
    static void StopAll();
    // Stays true after an effect has ended, until it is stopped.
    static bool IsPlaying(std::string_view clipName);
    static void SetMaxChannelForClip(std::string_view clipName, int maxChn);
};

}  // namespace pinloop
