/*
 * Turns the bytes of a wave file into an AudioClip. FromWave finds the format and data chunks with
 * FindChunk, which walks the chunk list by the sizes that LittleEndian decodes, and copies the
 * samples once the format has passed its checks.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

namespace pinloop {
namespace {

constexpr size_t kFileHeaderBytes = 12, kChunkHeaderBytes = 8, kFormatBytes = 16;
constexpr uint32_t kPcm = 1;

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    // Runs from the last byte to the first: 44 AC gives AC, then AC44, which is 44100.
    uint32_t value = 0;
    while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + count]);
    return value;
}

std::string_view FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= kChunkHeaderBytes) {
        const size_t size = LittleEndian(chunks, 4, 4);
        if (chunks.starts_with(id)) return chunks.substr(kChunkHeaderBytes, size);
        // An odd chunk is followed by a padding byte, so a size of 5 moves on by 8 + 5 + 1 = 14
        // bytes. A size that reaches past the end finishes the search.
        chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderBytes + size + size % 2));
    }
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWave(std::string name, std::string_view bytes) {
    if (bytes.size() < kFileHeaderBytes || !bytes.starts_with("RIFF")) return nullptr;
    const std::string_view format = FindChunk(bytes.substr(kFileHeaderBytes), "fmt ");
    const std::string_view data = FindChunk(bytes.substr(kFileHeaderBytes), "data");
    if (format.size() < kFormatBytes || LittleEndian(format, 0, 2) != kPcm ||
        LittleEndian(format, 14, 2) != 16) {
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = static_cast<int>(LittleEndian(format, 2, 2));
    // Three bytes stay below 2^24, so the rate times two channels still fits an int in length().
    clip->sampleRate = static_cast<int>(LittleEndian(format, 4, 3));
    clip->samples.resize(data.size() / sizeof(int16_t));
    if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate == 0 || clip->samples.empty())
        return nullptr;
    std::memcpy(clip->samples.data(), data.data(), clip->samples.size() * sizeof(int16_t));
    return clip;
}

}  // namespace pinloop
