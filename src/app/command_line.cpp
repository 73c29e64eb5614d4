/*
 * Turns the program's arguments into either the options to play with or a message and an exit
 * status, and prints nothing itself. The parser reports help, version and mistakes by throwing,
 * and ParseCommandLine turns each of these into an EarlyExit. A bad size is thrown from within the
 * parse and so takes the same way out.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/text.h"
#include "engine/runtime/application.h"

namespace pinloop {
namespace {

// Both limits are allowed values. The smaller must stay above 0, which ParseSize uses to mark a
// bad side.
constexpr int kSmallestSide = 90, kLargestSide = 8192;

std::filesystem::path DefaultDataFolder() {
    // A relative or empty XDG_DATA_HOME is passed over. Without HOME as well, the folder lies
    // under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "pinloop";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/pinloop";
}

// A side that does not parse becomes 0, and so does the height unless there are exactly two parts.
// "540", "540x" and "540x960x2" thus all fail the range check, while "540x960" passes.
Vec2i ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const Vec2i size(ParseInt(sides.front()).value_or(0),
                     sides.size() == 2 ? ParseInt(sides.back()).value_or(0) : 0);
    if (size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text,
                                                         kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

std::variant<Options, EarlyExit> ParseCommandLine(std::span<const char* const> arguments) {
    // Filled in before the flags are declared: the parser holds references to these fields and
    // writes to them during parse.
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App app("Pinloop: draw each figure in a single stroke.", "pinloop");
    app.add_option("--data-dir", options.dataFolder, "Where the saved game and the log are kept")
        ->type_name("DIR")
        ->default_str(options.dataFolder.string());
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The window's size, such as 540x960")
        ->type_name("WxH");
    app.add_option("--settings", options.settingsFile, "A JSON file that overrides settings key by key")
        ->type_name("FILE");
    app.add_flag("--editor", options.editor, "Open the level editor");
    app.set_version_flag("--version", fmt::format("pinloop {}", Application::Version()),
                         "Print the version and exit");
    try {
        // Help and version derive from ParseError, so they must be caught before it or they would
        // end as usage errors.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, std::string(Trim(app.help()))};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{0, version.what()};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{kUsageExitStatus, fmt::format("pinloop: {} (see --help)", error.what())};
    }
    return options;
}

}  // namespace pinloop
