/*
 * Keeps a list of voices, one for each clip started, in the Mixer that the sources share. Play and
 * PlayOneShot add voices, while Stop and SetPaused merely mark them. Nothing reaches the device
 * until Audio::Advance, which passes on a voice's settings through Sound, moves its position and
 * finally erases the voices that have stopped.
 */
#include "engine/audio/audio_source.h"

#include "engine/backend/backend.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

// The device plays a little behind the clock, so a voice that has run out is kept this much longer.
constexpr float kTailSeconds = 0.25f;

struct Voice {
    int id = 0;
    Ref<const AudioSource> source;
    AudioClipRef clip;
    bool oneShot = false;
    float volumeScale = 1;
    float position = 0;
    bool paused = false;
    bool stopped = false;
    // What the device was last told.
    std::optional<AudioDevice::Voice> heard;

    bool loops() const { return !oneShot && source->loop; }
};

struct Mixer {
    std::vector<Voice> voices;
    int lastId = 0;
    float masterVolume = 1;
    bool paused = false;
    Event<const AudioClip&> onClipStarted;
};

void StartVoice(const AudioSource& source, const AudioClipRef& clip, bool oneShot, float volumeScale) {
    if (!clip || !source.isActiveAndEnabled()) return;
    auto& mixer = State<Mixer>();
    // The number counts up, so that the device can tell this voice from the others still in the
    // list.
    mixer.voices.push_back({++mixer.lastId, source, clip, oneShot, volumeScale});
    mixer.onClipStarted.Raise(*clip);
}

template <class Visit>
void ForEachVoiceOf(const AudioSource& source, Visit visit) {
    for (Voice& voice : State<Mixer>().voices) {
        if (voice.source.get() == &source && !voice.stopped) visit(voice);
    }
}

void Sound(Voice& voice, AudioDevice& device, float realSeconds) {
    const Mixer& mixer = State<Mixer>();
    const AudioSource& source = *voice.source;
    // The clamp comes before the master volume: 0.8 with a scale of 2 gives 1, which a master of
    // 0.5 halves. The floor on the pitch keeps the position moving, so that a clip comes to its
    // end.
    const AudioDevice::Voice now{
        .gain = source.mute ? 0 : Clamp01(source.volume * voice.volumeScale) * mixer.masterVolume,
        .pitch = std::max(source.pitch, 0.01f),
        .loop = voice.loops(),
        .paused = voice.paused || mixer.paused || Engine::Current().paused()};
    if (!voice.heard) {
        device.Start(voice.id, voice.clip, now);
    } else if (now != *voice.heard) {
        device.Adjust(voice.id, now);
    }
    voice.heard = now;

    // Pitch is also speed: at pitch 2, a frame of 0.1 seconds moves 0.2 seconds through the clip.
    if (!now.paused) voice.position += realSeconds * now.pitch;
    // Wrapping keeps a looping voice within its clip, so the next line does not stop it.
    if (now.loop) voice.position = std::fmod(voice.position, voice.clip->length());
    voice.stopped = voice.position > voice.clip->length() + kTailSeconds;
}

}  // namespace

void AudioSource::Play() {
    // One-shots play on. With no clip set, the old voice still stops and none follows it.
    ForEachVoiceOf(*this, [](Voice& voice) { voice.stopped = !voice.oneShot; });
    StartVoice(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClipRef shot, float volumeScale) {
    StartVoice(*this, shot, true, volumeScale);
}

void AudioSource::Stop() {
    ForEachVoiceOf(*this, [](Voice& voice) { voice.stopped = true; });
}

void AudioSource::SetPaused(bool paused) {
    ForEachVoiceOf(*this, [paused](Voice& voice) { voice.paused = paused; });
}

bool AudioSource::isPlaying() const {
    bool playing = false;
    // The tail does not count: a clip of 1 second is over here at 1, though its voice is kept
    // until 1.25. A pause of the whole mixer is not looked at either.
    ForEachVoiceOf(*this, [&](const Voice& voice) {
        playing |= !voice.paused && voice.position < voice.clip->length();
    });
    return playing;
}

float Audio::MasterVolume() { return State<Mixer>().masterVolume; }
void Audio::SetMasterVolume(float volume) { State<Mixer>().masterVolume = Clamp01(volume); }
bool Audio::Paused() { return State<Mixer>().paused; }
void Audio::SetPaused(bool paused) { State<Mixer>().paused = paused; }
Event<const AudioClip&>& Audio::OnClipStarted() { return State<Mixer>().onClipStarted; }

void Audio::Advance(float realSeconds) {
    AudioDevice& device = Engine::Current().backend().audio();
    std::vector<Voice>& voices = State<Mixer>().voices;
    for (Voice& voice : voices) {
        // Must come first, because Sound reads the fields of the source.
        voice.stopped |= !voice.source;
        if (!voice.stopped) Sound(voice, device, realSeconds);
        // Placed after Sound, which may just have stopped the voice. One that was stopped before
        // its first Advance was never started on the device, so it is dropped without a call.
        if (voice.stopped && voice.heard) device.Stop(voice.id);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.stopped; });
}

}  // namespace pinloop
