// The engine's log, which goes to game.log in the data folder. Safe on any of the engine's threads.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace pinloop {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
};

using LogCallback = std::function<void(const LogEntry&)>;

class Log final {
public:
    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    // The one callback that sees every entry, on the thread that wrote it. Null removes it.
    static void SetCallback(LogCallback callback);

    // Logs an exception that nothing caught, and tells the handler, if one is set.
    static void Unhandled(const std::exception& error);
    static void SetUnhandledExceptionHandler(std::function<void(const std::exception&)> handler);

    // The caller's stack, innermost first, one frame a line.
    static std::string StackTrace();
};

// Runs game code on the engine's behalf: an exception is logged and the frame goes on.
template <class Callback>
void RunLogged(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Unhandled(error);
    }
}

}  // namespace pinloop
