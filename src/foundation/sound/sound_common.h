// What the two sound services share: the stored switches, the timing of fades, and other applications' music.
#pragma once

#include <string_view>

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"

namespace pinloop {

inline constexpr float kMusicFadeSeconds = 0.5f;
// The silence between two pieces of music.
inline constexpr float kMusicGapSeconds = 0.3f;

// An on/off preference, read once: on by default, and otherwise only when 1 is stored.
class SoundSwitch final {
public:
    static SoundSwitch Effects() { return SoundSwitch("Sound.enableSFX"); }
    static SoundSwitch Music() { return SoundSwitch("Sound.enableBGM"); }

    bool on() const { return on_; }
    void Store(bool on) {
        on_ = on;
        Prefs::SetInt(key_, on ? 1 : 0);
        Prefs::Save();
    }

private:
    explicit SoundSwitch(std::string_view key) : key_(key), on_(Prefs::GetInt(key, 1) == 1) {}

    std::string_view key_;
    bool on_;
};

// The platform layer provides it. The game starts no music over another application's.
class DeviceMusic {
public:
    static DeviceMusic& Get() { return ProvidedOr<DeviceMusic>(); }

    virtual ~DeviceMusic() = default;
    virtual bool IsMusicPlaying() { return false; }
};

}  // namespace pinloop
