/*
 * Holds one volume rate and two on/off switches for all observers, and applies them to the
 * `AudioSource` beside each observer. The setters store the value before they raise the event,
 * because `ApplySettings` reads the shared values and not the event's argument.
 */
#include "foundation/sound/audio_observer.h"

#include "engine/runtime/state.h"
#include "foundation/extensions/scene_object_ext.h"

namespace pinloop {
namespace {

struct ObservedSettings {
    float volumeRate = 1;
    bool sfx = true;
    bool bgm = true;
    Event<> onChangeVolumeRate;
    Event<bool> onChangeSFX, onChangeBGM;
};

ObservedSettings& Shared() { return State<ObservedSettings>(); }

}  // namespace

void AudioObserver::SetVolume(float volumeRate) {
    // `exchange` returns the earlier rate, so setting the same rate again raises nothing.
    if (std::exchange(Shared().volumeRate, volumeRate) != volumeRate) onChangeVolumeRate().Raise();
}

void AudioObserver::SetSFX(bool on) {
    Shared().sfx = on;
    onChangeSFX().Raise(on);
}

void AudioObserver::SetBGM(bool on) {
    Shared().bgm = on;
    onChangeBGM().Raise(on);
}

Event<>& AudioObserver::onChangeVolumeRate() { return Shared().onChangeVolumeRate; }
Event<bool>& AudioObserver::onChangeSFX() { return Shared().onChangeSFX; }
Event<bool>& AudioObserver::onChangeBGM() { return Shared().onChangeBGM; }

void AudioObserver::Awake() {
    onChangeVolumeRate().Add(this, &AudioObserver::ApplySettings);
    onChangeSFX().Add(this, [this](bool) { ApplySettings(); });
    onChangeBGM().Add(this, [this](bool) { ApplySettings(); });
    const auto* source = object().GetComponent<AudioSource>();
    // Read before `ApplySettings` overwrites the source's volume, and just once, so that an
    // already scaled volume is not taken as the base.
    if (source && !baseVolume_) baseVolume_ = source->volume;
    ApplySettings();
}

void AudioObserver::ApplySettings() {
    auto* source = object().GetComponent<AudioSource>();
    if (!source) return;
    source->mute = !(sfx ? Shared().sfx : Shared().bgm);
    // Scales from the base volume, so repeated changes do not add up: a base of 0.8 at rate 0.5
    // gives 0.4, and at rate 1 gives 0.8 again.
    source->volume = source->mute ? 0 : baseVolume_.value_or(1) * Shared().volumeRate;
}

AudioObserver& AudioObserverExt::RegisterAudioObserver(AudioSource& source) {
    return SceneObjectExt::GetOrCreateComponent<AudioObserver>(source.object());
}

}  // namespace pinloop
