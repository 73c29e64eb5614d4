// The sound player behind `ZTSoundHelper`: effects on as many players as they need, music on numbered
// channels.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class Sequence;

// Its clips are those that the resource "ZTSoundSettings" lists. An unknown clip fails an assertion and the
// request does nothing.
class ZTSound final : public Trackable {
public:
    static constexpr const char* kSettingsResource = "ZTSoundSettings";

    // One clip with its players. Its samples are read when it first plays, so that the sounds of screens
    // not yet shown take no memory.
    class ClipInfo final {
    public:
        ClipInfo(std::string name, int max);

        // 0 or less is unlimited. Players are never removed.
        void SetMaxChannel(int max);
        // Makes the players up to that one if need be.
        AudioSource& GetPlayer(size_t index);
        // False when every player is busy and no more are allowed.
        bool Play(float volume, bool loop, float pitch);
        void Stop();
        void SetVolume(float volume);
        void SetPitch(float amount);
        // Goes by the players' volume, which only `Stop` takes away.
        bool IsPlaying() const;

    private:
        static AudioSource& CreateAudioSource(std::string name);
        void PlayClip(AudioSource& player, float volume, bool loop, float pitch);

        std::string name_;
        AudioClipRef clip_;
        std::vector<Ref<AudioSource>> sources_;
        int maxCnt_ = 0;
    };

    static ZTSound& Instance();

    ZTSound();
    // Finds the clips, once.
    void Initialize();

    void Play(std::string_view clipName, float volume, bool loop, float pitch);
    void Stop(std::string_view clipName);
    void StopAll();
    bool IsPlaying(std::string_view clipName);
    void SetMaxChannelForClip(std::string_view clipName, int maxChn);
    void SetPitch(std::string_view clipName, float amount, bool useFade);
    // For every clip that is not on a music channel.
    void SetVolumeSFX(float volume);

    // With a fade, the channel's other music fades out first, and the same music plays on.
    void PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade);
    void StopBGM(int channel, bool useFade, float fadeTime);
    void StopBGMAll(bool useFade);
    bool IsPlayingBGM(int channel) const;
    void SetVolumeBGM(float volume);
    // Channel 0's; 0 while it is empty.
    float VolumeOfBGM() const;
    void SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }

    ClipInfo* FindClipInfoByName(std::string_view clipName);

    std::vector<std::string> audioClips;
    bool warnOnSkip = true;

private:
    struct Channel {
        ClipInfo* clip = nullptr;
        // The clip that the running fade will stop at its end.
        ClipInfo* outgoing = nullptr;
    };

    int channelCount() const { return static_cast<int>(channels_.size()); }
    Channel& ChannelAt(int channel) { return channels_[static_cast<size_t>(channel)]; }
    ClipInfo* ClipOn(int channel) const;
    void FadeOver(int channel, ClipInfo* outgoing, float volume, bool loop);
    Sequence BeginFade(int channel, ClipInfo* outgoing);
    void FinishFade(int channel);
    void StopOutgoing(int channel);

    std::map<std::string, ClipInfo, std::less<>> clipDic_;
    std::vector<Channel> channels_;
    Ref<SceneObject> soundParent_;
};

}  // namespace pinloop
