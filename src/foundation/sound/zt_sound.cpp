/*
 * Plays clips through one `ClipInfo` each, which keeps that clip's audio sources and makes more on
 * demand. `Initialize` has to fill `clipDic_` before a name can be found. Pointers to its entries
 * stay valid in `channels_`, because map nodes don't move and nothing erases them. An effect takes
 * its clip's first idle source, while music is a channel that points at a clip and is faded
 * through that clip's source 0. A channel's fade is found by its id, and `outgoing` names the clip
 * to stop when that fade ends or is cut short.
 */
#include "foundation/sound/zt_sound.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/tween/tween.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/sound/sound_common.h"

namespace pinloop {
namespace {

constexpr float kPitchFadeSeconds = 0.5f;

TweenId FadeId(int channel) { return fmt::format("BGM_Fade_{}", channel); }

}  // namespace

ZTSound::ClipInfo::ClipInfo(std::string name, int max) : name_(std::move(name)) { SetMaxChannel(max); }

void ZTSound::ClipInfo::SetMaxChannel(int max) {
    maxCnt_ = max;
    // The allowed sources are all made at once: a limit of 3 asks for index 2, and `GetPlayer`
    // fills 0 to 2. `Play` relies on this, since it adds no source while a limit is set.
    if (max > 0) GetPlayer(static_cast<size_t>(max) - 1);
}

AudioSource& ZTSound::ClipInfo::GetPlayer(size_t index) {
    while (sources_.size() <= index) {
        // The position becomes part of the name: the first two sources of "click" are "click_0"
        // and "click_1".
        sources_.emplace_back(CreateAudioSource(fmt::format("{}_{}", name_, sources_.size())));
    }
    return *sources_[index];
}

AudioSource& ZTSound::ClipInfo::CreateAudioSource(std::string name) {
    // Needs `soundParent_`, which `Initialize` creates before it adds the first clip.
    auto& player = Instance().soundParent_->AddChild(std::move(name)).AddComponent<AudioSource>();
    // `IsPlaying` takes a volume above 0 as the sign of playing, so a source that has not been
    // used yet must start at 0.
    player.volume = 0;
    return player;
}

bool ZTSound::ClipInfo::Play(float volume, bool loop, float pitch) {
    const auto free = std::find_if(sources_.begin(), sources_.end(),
                                   [](const auto& player) { return !player->isPlaying(); });
    if (free == sources_.end() && maxCnt_ > 0) {
        if (Instance().warnOnSkip) {
            Log::Warning(fmt::format("ZTSoundHelper : ChannelCount({}) for clip[{}] exceeded. skipping..",
                                     maxCnt_, name_));
        }
        return false;
    }
    // Without an idle source `free` is the end, and its distance from the start equals the number
    // of sources. With two busy ones that is 2, so `GetPlayer` makes exactly one more.
    PlayClip(GetPlayer(static_cast<size_t>(free - sources_.begin())), volume, loop, pitch);
    return true;
}

void ZTSound::ClipInfo::PlayClip(AudioSource& player, float volume, bool loop, float pitch) {
    // A load that yields no clip is tried again at the next play, because only a loaded clip is
    // remembered.
    if (!clip_) clip_ = Resources::LoadSound(name_);
    player.clip = clip_;
    player.loop = loop;
    player.volume = volume;
    player.pitch = pitch;
    player.Play();
}

void ZTSound::ClipInfo::Stop() {
    // This is what turns `IsPlaying` false; stopping the sources alone would not.
    SetVolume(0);
    for (const auto& player : sources_) player->Stop();
}

void ZTSound::ClipInfo::SetVolume(float volume) {
    for (const auto& player : sources_) player->volume = volume;
}

void ZTSound::ClipInfo::SetPitch(float amount) {
    for (const auto& player : sources_) player->pitch = amount;
}

bool ZTSound::ClipInfo::IsPlaying() const {
    return std::any_of(sources_.begin(), sources_.end(),
                       [](const auto& player) { return player->volume > 0; });
}

ZTSound& ZTSound::Instance() { return State<ZTSound>(); }

ZTSound::ZTSound() {
    const auto text = Resources::LoadText(kSettingsResource);
    // `audioClips` stays empty then, and `Initialize` does nothing.
    if (!text) return;
    try {
        // Text that doesn't parse becomes a null value, on which `at` throws, so broken text and a
        // missing list end in the same handler. `warnOnSkip` may be left out and then keeps its
        // default.
        const Json settings = ParseJson(*text).value_or(Json());
        settings.at("audioClips").get_to(audioClips);
        warnOnSkip = settings.value("warnOnSkip", warnOnSkip);
    } catch (const Json::exception& error) {
        Log::Error(fmt::format("ZTSound - {} is unreadable : {}", kSettingsResource, error.what()));
    }
}

void ZTSound::Initialize() {
    // `soundParent_` doubles as the mark that this has run. An empty list leaves it unset, so a
    // later call can still do the work.
    if (audioClips.empty() || soundParent_) return;
    soundParent_ = SceneObject::Create("+ZTSound");
    soundParent_->KeepAcrossScenes();
    for (const std::string& name : audioClips) {
        // Only the presence of the sound is checked here. A missing one gets no entry, and later
        // requests for it fail in `FindClipInfoByName`.
        if (!Resources::HasSound(name)) {
            Log::Error(fmt::format("The resource sounds/{}.wav is missing.", name));
        } else if (!clipDic_.try_emplace(name, name, 0).second) {
            Log::Error("ZTSound.Initialize - a second clip is named " + name);
        }
    }
}

ZTSound::ClipInfo* ZTSound::FindClipInfoByName(std::string_view clipName) {
    if (const auto found = clipDic_.find(clipName); found != clipDic_.end()) return &found->second;
    Debugger::Assert(false, fmt::format("Can't found audio clip - {}", clipName));
    return nullptr;
}

void ZTSound::Play(std::string_view clipName, float volume, bool loop, float pitch) {
    if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->Play(volume, loop, pitch);
}

void ZTSound::Stop(std::string_view clipName) {
    if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->Stop();
}

void ZTSound::StopAll() {
    // The fades go first, because one that is still waiting could start its clip after everything
    // has been stopped.
    for (int channel = 0; channel < channelCount(); ++channel) FinishFade(channel);
    for (auto& [name, clip] : clipDic_) clip.Stop();
}

bool ZTSound::IsPlaying(std::string_view clipName) {
    const ClipInfo* clip = FindClipInfoByName(clipName);
    return clip && clip->IsPlaying();
}

void ZTSound::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
    if (ClipInfo* clip = FindClipInfoByName(clipName)) clip->SetMaxChannel(maxChn);
}

void ZTSound::SetPitch(std::string_view clipName, float amount, bool useFade) {
    ClipInfo* clip = FindClipInfoByName(clipName);
    if (!clip) return;
    const TweenId id = fmt::format("SetPitch_{}", clipName);
    // Done for a direct change too, since a pitch fade still running would overwrite the new
    // amount.
    Tweens::Complete(id, Callbacks::Skip);
    if (!useFade) {
        clip->SetPitch(amount);
        return;
    }
    // The fade drives source 0, which is made here if the clip has none yet.
    AudioSource& player = clip->GetPlayer(0);
    Tweens::To(
        player, [&player] { return player.pitch; }, [&player](float pitch) { player.pitch = pitch; }, amount,
        kPitchFadeSeconds)
        .SetId(id);
}

void ZTSound::SetVolumeSFX(float volume) {
    for (auto& entry : clipDic_) {
        // A clip stays on its channel after `StopBGM`, so it still counts as music here, even
        // while silent.
        const auto holdsClip = [&entry](const Channel& channel) { return channel.clip == &entry.second; };
        if (std::none_of(channels_.begin(), channels_.end(), holdsClip)) entry.second.SetVolume(volume);
    }
}

void ZTSound::PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade) {
    if (DeviceMusic::Get().IsMusicPlaying() || !Debugger::Assert(channel >= 0)) return;
    // Channels are made on demand: asking for channel 2 first makes 0 to 2, and the first two stay
    // empty.
    if (channel >= channelCount()) channels_.resize(static_cast<size_t>(channel) + 1);
    ClipInfo* clip = FindClipInfoByName(clipName);
    if (!clip) {
        Debugger::LogError(fmt::format("ZTSound.PlayBGM fail : clip not found {}", clipName));
        return;
    }
    // Must come before the channel's clip is replaced, so that the old fade can neither leave its
    // outgoing clip running nor start its own clip later.
    FinishFade(channel);
    ClipInfo* previous = std::exchange(ChannelAt(channel).clip, clip);
    // `ClipInfo::IsPlaying` goes by volume and stays true after a clip without a loop has run out,
    // so the source is asked as well.
    const bool sounding = previous && previous->IsPlaying() && previous->GetPlayer(0).isPlaying();
    if (useFade && sounding && previous == clip) {
        clip->GetPlayer(0).loop = loop;
        // The same music is not restarted, only moved to the new volume. The id lets `FinishFade`
        // find this tween as it does the sequences.
        Tweens::Volume(clip->GetPlayer(0), volume, kMusicFadeSeconds).SetId(FadeId(channel));
        return;
    }
    // Fades and the music volume reach only a clip's first player, so that one must be free.
    clip->Stop();
    // The old clip survives this line only if it is to be faded out. Otherwise it stops now, and
    // the null tells `FadeOver` to skip the fade-out and the gap. A surviving clip is never the
    // new one, because that case has returned above.
    if (previous && !(useFade && sounding)) std::exchange(previous, nullptr)->Stop();
    if (useFade) {
        FadeOver(channel, previous, volume, loop);
    } else {
        clip->Play(volume, loop, 1);
    }
}

void ZTSound::FadeOver(int channel, ClipInfo* outgoing, float volume, bool loop) {
    ClipInfo* clip = ChannelAt(channel).clip;
    const Sequence fade = BeginFade(channel, outgoing);
    if (outgoing) {
        fade.Append(Tweens::Volume(outgoing->GetPlayer(0), 0, kMusicFadeSeconds))
            .AppendInterval(kMusicGapSeconds);
    }
    // With an outgoing clip this runs after 0.8 s, otherwise at once. `PlayBGM` has stopped the
    // clip's sources, so `Play` picks source 0, the one that the next tween moves.
    fade.AppendCallback([clip, volume, loop] { clip->Play(volume, loop, 1); })
        .Append(Tweens::Volume(clip->GetPlayer(0), volume, kMusicFadeSeconds));
}

void ZTSound::StopBGM(int channel, bool useFade, float fadeTime) {
    if (channel < 0 || channel >= channelCount()) return;
    ClipInfo* clip = ChannelAt(channel).clip;
    if (!Debugger::Assert(clip != nullptr)) return;
    // Also for a silent clip: its fade may be about to start it.
    FinishFade(channel);
    if (useFade && clip->IsPlaying()) {
        // The clip is its own outgoing clip: the end of the fade stops it through `StopOutgoing`,
        // and it stays on the channel.
        BeginFade(channel, clip).Append(Tweens::Volume(clip->GetPlayer(0), 0, fadeTime));
    } else {
        clip->Stop();
    }
}

void ZTSound::StopBGMAll(bool useFade) {
    for (int channel = 0; channel < channelCount(); ++channel) StopBGM(channel, useFade, kMusicFadeSeconds);
}

Sequence ZTSound::BeginFade(int channel, ClipInfo* outgoing) {
    // `FinishFade` must have run before this. Overwriting an older `outgoing` would lose a clip
    // that still has to be stopped. Null means that the fade stops nothing at its end.
    ChannelAt(channel).outgoing = outgoing;
    Sequence fade(this);
    fade.SetId(FadeId(channel)).OnComplete([this, channel] { StopOutgoing(channel); });
    return fade;
}

void ZTSound::FinishFade(int channel) {
    // Skipping the callbacks keeps a fade that is cut short from starting its clip. The outgoing
    // clip is then stopped directly, without relying on the fade to do it.
    Tweens::Complete(FadeId(channel), Callbacks::Skip);
    StopOutgoing(channel);
}

void ZTSound::StopOutgoing(int channel) {
    // The exchange clears the entry, so a second call for the same fade does nothing.
    if (ClipInfo* outgoing = std::exchange(ChannelAt(channel).outgoing, nullptr)) outgoing->Stop();
}

ZTSound::ClipInfo* ZTSound::ClipOn(int channel) const {
    // Unlike `ChannelAt`, this accepts any number and answers null for a channel that doesn't
    // exist.
    return channel >= 0 && channel < channelCount() ? channels_[static_cast<size_t>(channel)].clip : nullptr;
}

bool ZTSound::IsPlayingBGM(int channel) const { return ClipOn(channel) && ClipOn(channel)->IsPlaying(); }

void ZTSound::SetVolumeBGM(float volume) {
    for (const Channel& channel : channels_) {
        if (channel.clip) channel.clip->GetPlayer(0).volume = volume;
    }
}

float ZTSound::VolumeOfBGM() const { return ClipOn(0) ? ClipOn(0)->GetPlayer(0).volume : 0; }

}  // namespace pinloop
