// Writes every sound clip of the game into the folder named on the command line.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "effects.h"
#include "music.h"
#include "wav_file.h"

namespace pinloop {
namespace {

// Differs from the usual EXIT_FAILURE of 1, so a script can tell a wrong call from a failed run.
constexpr int kUsageError = 2;

// The first failure ends the run by exception; clips written before it stay in the folder.
void WriteClips(const std::filesystem::path& folder) {
    // Creates missing parents too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    for (const Effect& effect : Effects()) {
        WriteWavFile(folder / (std::string(effect.name) + ".wav"), RenderEffect(effect));
    }
    WriteWavFile(folder / "intro_bgm.wav", RenderMenuMusic());
}

}  // namespace
}  // namespace pinloop

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_synth OUTPUT_FOLDER\n";
        return pinloop::kUsageError;
    }
    try {
        pinloop::WriteClips(argv[1]);
    } catch (const std::exception& error) {
        // Reached by filesystem errors as well as by WriteWavFile's own.
        std::cerr << "sound_synth: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
