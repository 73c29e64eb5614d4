/*
 * Routes the game's log calls to the local log and, where the host allows it, to the crash
 * reporter as breadcrumbs. The first call made with an engine running also starts the trace
 * listener. Failed assertions skip the breadcrumb step and go straight to the log with a stack
 * trace. The switch, the start flag and the registered handlers are shared state that several
 * threads may reach, hence the atomics and the mutex.
 */
#include "foundation/diagnostics/debugger.h"

#include <atomic>
#include <mutex>

#include "engine/core/text.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "foundation/diagnostics/diagnostics_host.h"
#include "foundation/diagnostics/trace_listener.h"
#include "services/crash/crash_reporter.h"

namespace pinloop {
namespace {

constexpr std::string_view kAssertPrefix = "[ASSERT]_";
// The frames of `BuildStackTrace` and of `Assert`.
constexpr int kOwnFrames = 2;

struct Logging {
    std::atomic<bool> initialised = false;
    std::atomic<bool> localLog = false;
    std::mutex handlersMutex;
    std::vector<Debugger::Application::Handler> handlers;
};

void StartListening() {
    DiagnosticsHost& host = DiagnosticsHost::Get();
    TraceListener::Init({{"app_id", host.BundleIdentifier()},
                         {"app_ver", host.BundleVersion()},
                         {"store_type", "GoogleStore"},
                         {"device_model", Application::Device().model}});
}

Logging& Initialised() {
    auto& logging = State<Logging>();
    // The exchange lets just one caller start the listener, whichever thread logs first. Away from
    // the main thread the start is only posted, so it may come after the message that caused it.
    if (!logging.initialised.exchange(true) && !Engine::Current().quitting()) {
        Threads::IsMainThread() ? StartListening() : Threads::PostToMain(StartListening);
    }
    return logging;
}

// A tool that links the game's code logs without an engine.
void Write(LogType type, std::string_view message) {
    if (!Engine::IsRunning()) return Log::Write(type, message);
    // Info reaches the local log only when it is switched on; warnings and errors always do. The
    // breadcrumb below does not depend on the switch.
    if (Initialised().localLog || type != LogType::Info) Log::Write(type, message);
    DiagnosticsHost& host = DiagnosticsHost::Get();
    if (host.CheckAndFixedBackend() && host.ConsentAllows()) CrashReporter::Get().LogBreadcrumb(message);
}

bool MayReportFailure() {
    if (!Engine::IsRunning()) return true;
    Initialised();
    return DiagnosticsHost::Get().ConsentAllows();
}

}  // namespace

DiagnosticsHost& DiagnosticsHost::Get() { return ProvidedOr<DiagnosticsHost>(); }

void Debugger::Describe(TypeInfo& type) {
    type.Static("Log", &Log)
        .Static("LogWarning", &LogWarning)
        .Static("LogError", &LogError)
        .Static("EnableLocalLog", &EnableLocalLog)
        .Static("SetADID", &SetADID);
}

void Debugger::Log(std::string_view message) { Write(LogType::Info, message); }
void Debugger::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debugger::LogError(std::string_view message) { Write(LogType::Error, message); }

bool Debugger::Assert(bool condition, std::string_view message) {
    // Without consent a failed condition still returns false, but nothing is logged.
    if (condition || !MayReportFailure()) return condition;
    // The message becomes one word, so "No ball" starts the entry as [ASSERT]_No_ball, with the
    // trace on the lines below.
    Log::Write(LogType::Exception, std::string(kAssertPrefix) + ReplaceAll(message, " ", "_") + "\n" +
                                       BuildStackTrace(kOwnFrames));
    return false;
}

bool Debugger::Assert(bool condition) {
    if (condition || !MayReportFailure()) return condition;
    Log::Write(LogType::Exception, std::string(kAssertPrefix) + BuildStackTrace(kOwnFrames));
    return false;
}

bool Debugger::EnableLocalLog() { return State<Logging>().localLog; }

void Debugger::SetEnableLocalLog(bool enabled) {
    Initialised().localLog = enabled;
    DiagnosticsHost::Get().SetGameServicesDebugLog(enabled);
}

void Debugger::SetADID(const std::string& adid) {
    Initialised();
    TraceListener::AddDefaultTable("adid", adid);
}

// Must keep a frame of its own, because kOwnFrames counts it among the lines to skip.
[[gnu::noinline]] std::string Debugger::BuildStackTrace(int skipLine) {
    std::string trace = Log::StackTrace();
    // When no line break is left, find gives npos, and adding 1 wraps to 0, so nothing is erased
    // and a short trace survives.
    for (int line = 0; line < skipLine; ++line) trace.erase(0, trace.find('\n') + 1);
    return trace;
}

void Debugger::Application::RegisterLogCallback(Handler handler, bool registers) {
    if (!handler) {
        LogError(
            "Zentro.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : " +
            BoolText(registers));
        return;
    }
    auto& logging = State<Logging>();
    // Held until the callback is set, so that two threads registering at once cannot leave an
    // older list in place.
    const std::scoped_lock lock(logging.handlersMutex);
    std::vector<Handler>& handlers = logging.handlers;
    if (registers) {
        handlers.push_back(handler);
    } else if (const auto found = std::ranges::find(handlers, handler); found != handlers.end()) {
        // Removes one entry only: a handler registered twice and removed once is still called once
        // per entry.
        handlers.erase(found);
    }
    // The callback owns a copy of the list, so it can run without the lock while handlers are
    // being added or removed.
    Log::SetCallback([handlers](const LogEntry& entry) {
        for (const Handler each : handlers) each(entry);
    });
}

}  // namespace pinloop
