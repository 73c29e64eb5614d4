// Plays clips. It behaves the same with and without a sound card.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pinloop {

// Changes to the fields are heard from the end of the frame. Disabling the source stops it.
class AudioSource final : public Component {
public:
    // From the start, also when it is playing already.
    void Play();
    // Beside whatever the source is playing.
    void PlayOneShot(AudioClipRef shot, float volumeScale = 1);
    void Stop();
    void SetPaused(bool paused);
    bool isPlaying() const;

    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

private:
    void OnDisable() override { Stop(); }
};

class Audio final {
public:
    static float MasterVolume();
    static void SetMasterVolume(float volume);
    // Holds every source; so does a paused game.
    static bool Paused();
    static void SetPaused(bool paused);
    static Event<const AudioClip&>& OnClipStarted();

    // The engine's own: moves the voices on and hands their settings to the device.
    static void Advance(float realSeconds);
};

}  // namespace pinloop
