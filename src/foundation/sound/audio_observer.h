// Keeps the audio source on its object in line with a shared volume rate and two switches.
#pragma once

#include <optional>

#include "engine/audio/audio_source.h"

namespace pinloop {

// The settings last for the run and are not stored. The source's base volume is the one that it has when the
// observer wakes.
class AudioObserver final : public Component {
public:
    static void SetVolume(float volumeRate);
    static void SetSFX(bool on);
    static void SetBGM(bool on);

    // The rate's event is raised by a change only, those of the switches each time that they are set.
    static Event<>& onChangeVolumeRate();
    static Event<bool>& onChangeSFX();
    static Event<bool>& onChangeBGM();

    // The source plays effects; otherwise music.
    bool sfx = true;

private:
    void Awake() override;

    void ApplySettings();

    // A copy keeps it, because the copied source's volume has been scaled already.
    std::optional<float> baseVolume_;
};

class AudioObserverExt final {
public:
    // The observer on the source's object, which is added if need be.
    static AudioObserver& RegisterAudioObserver(AudioSource& source);
};

}  // namespace pinloop
