/*
 * Plays clips through OpenAL, with one source for each voice and one buffer for each clip, which
 * voices share. Start makes the source and leaves the playing to Adjust, which compares the wanted
 * pause state with the last one. Changes to the voices end in a check that pauses the whole device
 * while every voice is paused, except when the device records to a file.
 */
#include "engine/backend/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <utility>

namespace pinloop {
namespace {

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

// OpenAL Soft's recorder rewinds its file whenever it is paused, and then writes over it.
bool IsRecorder(ALCdevice* device) {
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    return name && std::string_view(name) == "Wave File Writer";
}

class OpenAlAudio final : public AudioDevice {
public:
    OpenAlAudio(Device device, Context context) : device_(std::move(device)), context_(std::move(context)) {
        // OpenAL calls act on the current context, so this comes before any of them. With no
        // voices yet, the next call pauses the device at once, unless it is a recorder.
        alcMakeContextCurrent(context_.get());
        MixOnlyWhenHeard();
    }

    ~OpenAlAudio() override {
        // Sources go first, because OpenAL refuses to delete a buffer that a source still uses.
        for (const auto& [voice, source] : sources_) alDeleteSources(1, &source.name);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    void Start(int voice, const AudioClipRef& clip, const Voice& settings) override {
        Source source;
        alGenSources(1, &source.name);
        // When no source can be had, the name stays 0 and the voice is not recorded, so later
        // calls for it do nothing.
        if (!alIsSource(source.name)) return;
        alSourcei(source.name, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        sources_[voice] = source;
        Adjust(voice, settings);
    }

    void Adjust(int voice, const Voice& settings) override {
        const auto found = sources_.find(voice);
        if (found == sources_.end()) return;
        Source& source = found->second;
        alSourcef(source.name, AL_GAIN, settings.gain);
        alSourcef(source.name, AL_PITCH, settings.pitch);
        alSourcei(source.name, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        // A new source counts as paused, so a voice that starts unpaused gets past this line and
        // is played, while one that starts paused waits for a later Adjust.
        if (std::exchange(source.paused, settings.paused) == settings.paused) return;

        ALint state = 0;
        alGetSourcei(source.name, AL_SOURCE_STATE, &state);
        // Playing a source that has run out would start it again.
        if (state != AL_STOPPED) settings.paused ? alSourcePause(source.name) : alSourcePlay(source.name);
        MixOnlyWhenHeard();
    }

    void Stop(int voice) override {
        if (const auto stopped = sources_.extract(voice)) alDeleteSources(1, &stopped.mapped().name);
        MixOnlyWhenHeard();
    }

private:
    struct Source {
        ALuint name = 0;
        bool paused = true;
    };

    ALuint BufferOf(const AudioClipRef& clip) {
        const auto [entry, added] = buffers_.try_emplace(clip);
        if (added) {
            // The samples are uploaded once, at the clip's first use, and the buffer is kept until
            // the device is destroyed.
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)),
                         clip->sampleRate);
        }
        return entry->second;
    }

    // The mixer's thread would otherwise keep a silent game awake.
    void MixOnlyWhenHeard() {
        // Only the pause flag counts: a voice that has run out still keeps the mixer going until
        // it is stopped or paused.
        const bool heard = recording_ || std::ranges::any_of(sources_, [](const auto& entry) {
                               return !entry.second.paused;
                           });
        if (std::exchange(mixing_, heard) == heard) return;
        heard ? alcDeviceResumeSOFT(device_.get()) : alcDevicePauseSOFT(device_.get());
    }

    // The order of these members matters: the context is destroyed before its device is closed,
    // and the recorder check below reads a device that is already set.
    Device device_;
    Context context_;
    std::map<AudioClipRef, ALuint> buffers_;
    std::map<int, Source> sources_;
    const bool recording_ = IsRecorder(device_.get());
    bool mixing_ = true;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSoundCard() {
    Device device(alcOpenDevice(nullptr), alcCloseDevice);
    Context context(device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext);
    // Without a context the base class serves as the silent device, and a device that did open is
    // closed on return.
    if (!context) return std::make_unique<AudioDevice>();
    return std::make_unique<OpenAlAudio>(std::move(device), std::move(context));
}

}  // namespace pinloop
