// Writes a track as a 16-bit mono WAV file.
#pragma once

#include <filesystem>

#include "track.h"

namespace pinloop {

// Throws std::runtime_error when the file cannot be written.
void WriteWavFile(const std::filesystem::path& path, const Track& track);

}  // namespace pinloop
