/*
 * Plays named clips on a growing list of audio sources under one object. `Init` loads the clips
 * and makes a player for each music channel, and a channel number is simply an index into
 * `soundPlayers_`. Effects take an idle player from index 2 upwards or add one, while music stays
 * on its channel's player. Music fades are tween sequences with one id per channel, and `PlayBGM`
 * and `StopBGM` complete the old one before they begin another.
 */
#include "foundation/sound/sound_manager.h"

#include <fmt/format.h>

#include "engine/data/resources.h"
#include "engine/tween/tween.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/sound/sound_common.h"

namespace pinloop {
namespace {

// Effects leave this many players alone, however few of them are music channels.
constexpr size_t kReservedPlayers = 2;

// Channel 0 gives "BGM_Fade0". `ZTSound` puts an underscore before the number, so completing a
// fade here leaves its fades alone.
TweenId FadeId(int channel) { return fmt::format("BGM_Fade{}", channel); }

Sequence BeginFade(AudioSource& player, int channel) {
    Sequence fade(player);
    fade.SetId(FadeId(channel));
    return fade;
}

// The order matters: a player that has not been started may have no clip, so `clip` is followed
// only once the player is known to be playing.
bool Plays(const AudioSource& player, std::string_view soundName) {
    return player.isPlaying() && player.clip->name == soundName;
}

void StartClip(AudioSource& player, AudioClipRef clip, bool loop) {
    player.clip = std::move(clip);
    player.loop = loop;
    player.Play();
}

}  // namespace

void SoundManager::Init() {
    // Under the manager, so that the players live as long as it does, also when it is kept across scenes.
    sounds_ = object().AddChild("+SoundManager");
    if (clips.empty()) {
        // The channel players are not made either in this case. Requests to play end at
        // `FindClip`, before a player is looked up.
        Debugger::LogWarning("SoundManager.Awake : no clips");
        return;
    }
    for (const std::string& clipName : clips) {
        AudioClipRef clip = Resources::LoadSound(clipName);
        // A clip that did not load is skipped. When a name is repeated, `emplace` keeps the first
        // clip and returns false.
        if (clip && !audioClips_.emplace(clipName, std::move(clip)).second) {
            Debugger::LogError("SoundManager.Awake : a second clip is named " + clipName);
        }
    }
    for (int channel = 0; channel < BGMChannelCount; ++channel) {
        CreateAudioSource();
        bgmChannels_.insert(channel);
    }
}

AudioSource& SoundManager::CreateAudioSource() {
    return *soundPlayers_.emplace_back(sounds_->AddChild("SoundPlayer").AddComponent<AudioSource>());
}

AudioSource& SoundManager::GetSoundPlayer() {
    // Nothing marks the returned player as taken, so it must be started before the next call,
    // which could otherwise return it again.
    for (size_t i = kReservedPlayers; i < soundPlayers_.size(); ++i) {
        if (!soundPlayers_[i]->isPlaying()) return *soundPlayers_[i];
    }
    return CreateAudioSource();
}

AudioClipRef SoundManager::FindClip(std::string_view soundName) const {
    if (const auto found = audioClips_.find(soundName); found != audioClips_.end()) return found->second;
    Debugger::LogWarning(fmt::format("Can't found audio clip - {}", soundName));
    return nullptr;
}

void SoundManager::Play(std::string_view soundName, float volume, float pitch, bool loop) {
    // The clip is looked up first, so that an unknown name doesn't add a player.
    AudioClipRef clip = FindClip(soundName);
    if (!clip) return;
    AudioSource& player = GetSoundPlayer();
    player.volume = volume;
    player.pitch = pitch;
    StartClip(player, std::move(clip), loop);
}

void SoundManager::PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade) {
    Debugger::Log(fmt::format("SoundManager.PlayBGM : {} ch:{}", soundName, channel));
    if (DeviceMusic::Get().IsMusicPlaying()) return;
    const AudioClipRef clip = FindClip(soundName);
    if (!clip) return;
    const bool hasPlayer = channel >= 0 && static_cast<size_t>(channel) < soundPlayers_.size();
    if (!Debugger::Assert(hasPlayer, "SoundManager : PlayBGM - bgm is null")) return;
    // A channel beyond the first `BGMChannelCount` joins the set here, which is how `StopBGM` and
    // `SetBGMVolume` come to reach it.
    bgmChannels_.insert(channel);
    AudioSource& player = ChannelPlayer(channel);
    // A fade-out that is cut short leaves the player running in silence, where it would stay.
    if (Tweens::Complete(FadeId(channel), Callbacks::Skip) > 0 && player.volume == 0) player.Stop();

    // A request for the clip that is already playing matches none of the three branches, so the
    // music runs on without a restart.
    if (!player.isPlaying()) {
        player.volume = useFade ? 0 : volume;
        if (useFade) BeginFade(player, channel).Append(Tweens::Volume(player, volume, kMusicFadeSeconds));
        StartClip(player, clip, loop);
    } else if (player.clip != clip && useFade) {
        // Both clips use the same player in turn: 0.5 s down, 0.3 s of silence, then the swap and
        // 0.5 s up, 1.3 s in all. The callback holds its own reference to the clip, because it
        // runs long after this call has returned.
        BeginFade(player, channel)
            .Append(Tweens::Volume(player, 0, kMusicFadeSeconds))
            .AppendInterval(kMusicGapSeconds)
            .AppendCallback([&player, clip, loop] { StartClip(player, clip, loop); })
            .Append(Tweens::Volume(player, volume, kMusicFadeSeconds));
    } else if (player.clip != clip) {
        StartClip(player, clip, loop);
    }
}

void SoundManager::StopBGM() {
    for (const int channel : bgmChannels_) {
        AudioSource& player = ChannelPlayer(channel);
        if (!player.isPlaying()) continue;
        // Otherwise the old sequence and the new one would both set this player's volume.
        Tweens::Complete(FadeId(channel), Callbacks::Skip);
        BeginFade(player, channel)
            .Append(Tweens::Volume(player, 0, kMusicFadeSeconds))
            .AppendCallback([&player] { player.Stop(); });
    }
}

void SoundManager::SetBGMVolume(float volume) {
    for (const int channel : bgmChannels_) ChannelPlayer(channel).volume = volume;
}

bool SoundManager::IsPlaySound(std::string_view soundName) const {
    return std::any_of(soundPlayers_.begin(), soundPlayers_.end(),
                       [soundName](const auto& player) { return Plays(*player, soundName); });
}

void SoundManager::Stop(std::string_view soundName) {
    for (const auto& player : soundPlayers_) {
        if (Plays(*player, soundName)) player->Stop();
    }
}

}  // namespace pinloop
