// The program's flags.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace pinloop {

inline constexpr int kUsageExitStatus = 2;

struct Options {
    std::filesystem::path dataFolder;
    std::optional<Vec2i> size;
    std::filesystem::path settingsFile;
    bool editor = false;
};

// The help, the version or a complaint: the program prints it and ends.
struct EarlyExit {
    int status = 0;
    std::string message;
};

// `arguments` begins with the program's name.
std::variant<Options, EarlyExit> ParseCommandLine(std::span<const char* const> arguments);

}  // namespace pinloop
