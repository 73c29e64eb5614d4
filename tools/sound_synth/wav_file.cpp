/*
 * Assembles the whole file in memory as a string of bytes, then writes it in one go. Quantise
 * turns samples into 16-bit integers, Chunk prefixes a body with its tag and length, and
 * WriteWavFile nests the format and data chunks inside a RIFF chunk.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace pinloop {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannelCount = 1;
constexpr std::uint16_t kBytesPerSample = 2;
constexpr std::uint16_t kBitsPerSample = 16;

template <typename Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    // The argument's type sets the number of bytes, so callers must pass the exact width of the
    // field.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    // The length counts the body alone, without tag or length field.
    return tag + LittleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

std::string Format(std::uint32_t sampleRate) {
    return LittleEndian(kPcmFormat) + LittleEndian(kChannelCount) + LittleEndian(sampleRate) +
           LittleEndian(sampleRate * kBytesPerSample) + LittleEndian(kBytesPerSample) +
           LittleEndian(kBitsPerSample);
}

std::string Quantise(std::span<const double> samples) {
    constexpr double kFullScale = std::numeric_limits<std::int16_t>::max();
    std::string bytes;
    for (const double sample : samples) {
        // Clamping precedes the narrowing cast: 1.5 becomes 32767 instead of overflowing, and -1
        // becomes -32767.
        bytes +=
            LittleEndian(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * kFullScale)));
    }
    return bytes;
}

}  // namespace

void WriteWavFile(const std::filesystem::path& path, const Track& track) {
    const std::string format = Chunk("fmt ", Format(static_cast<std::uint32_t>(track.SampleRate())));
    const std::string data = Chunk("data", Quantise(track.Samples()));

    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + format + data);
    // Closing flushes the buffer, so the single check below covers opening, writing and flushing.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pinloop
