/*
 * Turns each message into one timestamped line in a size-bounded file, then hands the entry to the
 * configured echo and to the one callback. This happens under a single mutex, so the file and both
 * listeners see entries in the same order. With no running engine there is no state to use, and
 * the text goes to stderr.
 */
#include "engine/runtime/log.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <mutex>

#include "engine/data/files.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

constexpr size_t kMaxLogBytes = 512 << 10;

struct LogState {
    // Recursive because the listeners run while it is held: one that logs enters `Write` again on
    // the same thread.
    std::recursive_mutex mutex;
    BoundedFile file{Engine::Current().config().dataFolder / "game.log", kMaxLogBytes};
    LogCallback callback;
    std::function<void(const std::exception&)> unhandled;
};

std::string_view Label(LogType type) {
    constexpr std::string_view kLabels[] = {"info", "warning", "error", "exception"};
    // Indexed by the enum's value, so a new `LogType` needs its label at the same position.
    return kLabels[static_cast<size_t>(type)];
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    if (!Engine::IsRunning()) {
        fmt::print(stderr, "{}: {}\n", Label(type), message);
        return;
    }
    LogState& log = State<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.file.AppendLine(
        fmt::format("{} {}: {}", Time::LocalNow().Format("yyyy-MM-dd HH:mm:ss.fff"), Label(type), message));
    const LogEntry entry{type, std::string(message)};
    if (const LogCallback& echo = Engine::Current().config().logEcho) echo(entry);
    // Called through a copy, since the callback may call `SetCallback` and so replace the function
    // that is still running.
    if (const LogCallback callback = log.callback) callback(entry);
}

void Log::SetCallback(LogCallback callback) {
    LogState& log = State<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.callback = std::move(callback);
}

void Log::Unhandled(const std::exception& error) {
    Write(LogType::Exception, error.what());
    LogState& log = State<LogState>();
    std::unique_lock lock(log.mutex);
    const auto handler = log.unhandled;
    // The handler runs outside the lock, so a slow one does not hold up other threads that log.
    lock.unlock();
    if (handler) handler(error);
}

void Log::SetUnhandledExceptionHandler(std::function<void(const std::exception&)> handler) {
    LogState& log = State<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.unhandled = std::move(handler);
}

std::string Log::StackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                             &std::free);
    std::string trace;
    // Frame 0 is this function itself. `backtrace_symbols` gives null when memory runs out, and
    // the trace is then empty.
    for (int i = 1; names && i < count; ++i) trace.append(names.get()[i]).append("\n");
    return trace;
}

}  // namespace pinloop
