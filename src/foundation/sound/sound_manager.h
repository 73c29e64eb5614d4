// The clips and the players behind `Sound`.
#pragma once

#include <map>
#include <set>

#include "engine/audio/audio_source.h"
#include "foundation/containers/scene_singleton.h"

namespace pinloop {

// A scene that uses `Sound` holds one: `Resources::Instantiate(SoundManager::kTemplate)`.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    // A manager that knows the clip "click".
    static constexpr const char* kTemplate = "SoundManager";

    void Play(std::string_view soundName, float volume, float pitch, bool loop);
    void PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade);
    // Always fades.
    void StopBGM();
    void SetBGMVolume(float volume);
    bool IsPlaySound(std::string_view soundName) const;
    void Stop(std::string_view soundName);
    bool IsExistSound(std::string_view soundName) const { return audioClips_.contains(soundName); }
    AudioSource& CreateAudioSource();
    // A free player for an effect.
    AudioSource& GetSoundPlayer();

    // Both are read when the manager wakes. The first players are the music channels.
    std::vector<std::string> clips;
    int BGMChannelCount = 1;

private:
    void Init() override;

    AudioClipRef FindClip(std::string_view soundName) const;
    AudioSource& ChannelPlayer(int channel) const { return *soundPlayers_[static_cast<size_t>(channel)]; }

    std::map<std::string, AudioClipRef, std::less<>> audioClips_;
    std::vector<Ref<AudioSource>> soundPlayers_;
    std::set<int> bgmChannels_;
    Ref<SceneObject> sounds_;
};

}  // namespace pinloop
