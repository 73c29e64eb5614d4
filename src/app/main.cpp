/*
 * Runs the program from its arguments to its exit status. Main parses the arguments and either
 * prints the early message or hands the options to Play, which builds the engine, installs the
 * game in it and runs the loop until it ends. Exceptions from any of these steps arrive in Main,
 * which prints one line and picks the status.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/backend/desktop_backend.h"
#include "engine/data/settings.h"
#include "engine/runtime/engine.h"

namespace pinloop {
namespace {

void PrintLine(std::FILE* stream, const std::string& line) { std::fputs((line + '\n').c_str(), stream); }

// LC_ALL goes before LANG, and an empty variable counts as unset. The view points into the
// environment, so it must be used before that changes.
std::string_view UserLocale() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale != '\0') return locale;
    }
    return {};
}

// A player's terminal shows only what has gone wrong; a designer's shows the whole log.
LogCallback TerminalEcho(bool everything) {
    return [everything](const LogEntry& entry) {
        // Relies on LogType listing its values in order of severity.
        if (everything || entry.type >= LogType::Error) PrintLine(stderr, entry.message);
    };
}

void Play(const Options& options) {
    Engine engine(
        {.dataFolder = options.dataFolder,
         .resourceFolders = EngineConfig::ResourcesBesideProgram(),
         .settingsFile = options.settingsFile,
         .device = DeviceInfo::FromLocale(UserLocale()),
         .editor = options.editor,
         .logEcho = TerminalEcho(options.editor)},
        MakeDesktopBackend(
            {.title = "Pinloop", .icon = "brand/icon", .size = options.size, .keyboard = options.editor}));
    // The layers install into the running engine, so the engine must exist before this call.
    StartGame();
    engine.Run();
}

int Main(std::span<const char* const> arguments) {
    // A peer that hangs up, or a file at its size limit, is an error to handle and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const auto parsed = ParseCommandLine(arguments);
        if (const auto* exit = std::get_if<EarlyExit>(&parsed)) {
            // Help and version were asked for and go to stdout; complaints go to stderr, out of
            // the way of piped output.
            PrintLine(exit->status == 0 ? stdout : stderr, exit->message);
            return exit->status;
        }
        Play(std::get<Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        PrintLine(stderr, fmt::format("pinloop: {}", error.what()));
        // Unusable settings end with status 2, like a wrong flag, and other exceptions with
        // EXIT_FAILURE. The cast yields null for them.
        return dynamic_cast<const SettingsError*>(&error) ? kUsageExitStatus : EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace pinloop

int main(int argc, char** argv) { return pinloop::Main({argv, static_cast<size_t>(argc)}); }
