// A sound, as 16-bit samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pinloop {

struct AudioClip {
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    // Null unless the bytes are a 16-bit PCM wave file with one or two channels.
    static std::shared_ptr<AudioClip> FromWave(std::string name, std::string_view bytes);

    float length() const {
        return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace pinloop
