/*
 * Sets up crash reporting once per run and keeps a queue of log events that rate filters thin out.
 * `Init` fills the default table and, where consent allows, starts a routine that waits for the
 * backend check and then hands user and install data to the crash reporter. Apart from that,
 * `FilterPolicyAdd` queues an event only if no filter objects, and `FilterPolicyRemove` thins what
 * is already queued. Table and queue live in the shared `Listener` state, and `AddDefaultTable`
 * needs `Init` to have run.
 */
#include "foundation/diagnostics/trace_listener.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/runtime/random.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/diagnostics/diagnostics_host.h"
#include "foundation/tasks/task_manager.h"
#include "services/crash/crash_reporter.h"

namespace pinloop {
namespace {

using FilterType = TraceListener::FilterType;

// Type, seconds, count. The first entry stops a third equal event within 5 seconds, the middle
// four allow 5 events in 5 seconds, 10 in 20 and so on, and the last only drops events older than
// 320 seconds.
constexpr std::array<TraceListener::Filter, 6> kFilters = {{{FilterType::Duplicate, 5, 2},
                                                            {FilterType::Duration, 5, 5},
                                                            {FilterType::Duration, 20, 10},
                                                            {FilterType::Duration, 80, 15},
                                                            {FilterType::Duration, 320, 20},
                                                            {FilterType::Duration, 320, 0}}};

struct Listener {
    std::optional<TraceListener::Table> defaultTable;
    std::vector<TraceListener::EventLog> queueMsg;
};

// The limit is inclusive: an event exactly `seconds` old still counts.
bool IsWithin(const TraceListener::EventLog& event, float seconds) {
    return Time::RealTime() - event.tick <= seconds;
}

}  // namespace

TraceListener::EventLog::EventLog(std::string message, std::string trace, std::string typeName)
    : tick(Time::RealTime()),
      condition(std::move(message)),
      stacktrace(std::move(trace)),
      type(std::move(typeName)) {}

bool TraceListener::EventLog::operator==(const EventLog& other) const {
    return condition == other.condition && stacktrace == other.stacktrace && type == other.type;
}

std::string TraceListener::EventLog::ToString() const {
    return fmt::format("{}:{}\r\n{}\r\n{}", static_cast<float>(tick), type, condition, stacktrace);
}

bool TraceListener::Filter::IsFiltered(const std::vector<EventLog>& queue, const EventLog& item) const {
    const auto counts = [&](const EventLog& event) {
        return IsWithin(event, time) && (type == FilterType::Duration || event == item);
    };
    // With a count of 2, two equal events in the window already block the next. Without `count >
    // 0` the age-only entry would reject everything, since any number is at least 0.
    return count > 0 && std::ranges::count_if(queue, counts) >= count;
}

void TraceListener::Filter::Remove(std::vector<EventLog>& queue) const {
    if (type != FilterType::Duration) return;
    int recent = 0;
    // Walks from the newest event back, so the oldest of a surplus are erased. `erase` gives the
    // place after the gap, and the next `--event` steps to the element before it.
    for (auto event = queue.end(); event != queue.begin();) {
        const bool within = IsWithin(*--event, time);
        if (count == 0 ? !within : within && ++recent > count) event = queue.erase(event);
    }
}

void TraceListener::Init(const Table& table) {
    std::optional<Table>& defaults = State<Listener>().defaultTable;
    if (defaults) return;
    defaults = table;
    // `emplace` keeps a "startup" or "session" value that the caller's table already holds.
    defaults->emplace("startup", Time::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fff"));
    defaults->emplace("session", Random::Guid());
    if (!DiagnosticsHost::Get().ConsentAllows()) return;

    TaskManager::StartRoutine(CoInitCrashReporter());
    Log::SetUnhandledExceptionHandler(OnUnresolvedExceptionHandler);
    Debugger::Application::RegisterLogCallback(OnLogCallbackHandler, true);
}

Routine TraceListener::CoInitCrashReporter() {
    while (!DiagnosticsHost::Get().FinishedCheckBackend()) co_await NextFrame{};
    DiagnosticsHost& host = DiagnosticsHost::Get();
    // A finished check does not mean a usable backend, hence the second question.
    if (!host.CheckAndFixedBackend()) {
        Debugger::Log("TraceListener.CoInitCrashReporter - The crash reporter cannot be used.");
        co_return;
    }
    CrashReporter& reporter = CrashReporter::Get();
    reporter.SetUserId(host.ADID());
    reporter.SetCustomKey("it", host.InstallTimeStr());
    reporter.SetCustomKey("iv", host.InstallVersion());
}

void TraceListener::AddDefaultTable(const std::string& key, const std::string& value) {
    if (std::optional<Table>& defaults = State<Listener>().defaultTable) {
        (*defaults)[key] = value;
    } else {
        Log::Error("AddDefaultTable defaultTable is null : " + key + "/" + value);
    }
}

bool TraceListener::FilterPolicyAdd(EventLog item) {
    std::vector<EventLog>& queue = State<Listener>().queueMsg;
    if (std::ranges::any_of(kFilters, [&](const Filter& filter) { return filter.IsFiltered(queue, item); }))
        return false;
    queue.push_back(std::move(item));
    return true;
}

void TraceListener::FilterPolicyRemove() {
    for (const Filter& filter : kFilters) filter.Remove(State<Listener>().queueMsg);
}

const std::vector<TraceListener::EventLog>& TraceListener::QueuedEvents() {
    return State<Listener>().queueMsg;
}

std::array<std::string, 2> TraceListener::GetMessageParts(std::string_view message,
                                                          std::string_view delimiters) {
    // `delimiters` is a set of characters, not a word: with ": " the text "IO error: disk" is cut
    // at the space, into "IO" and "error: disk".
    const size_t cut = message.find_first_of(delimiters);
    if (cut == std::string_view::npos) return {"Exception", std::string(message)};
    return {std::string(Trim(message.substr(0, cut))), std::string(Trim(message.substr(cut + 1)))};
}

void TraceListener::ReportCrashNonFatal(const std::exception& error) {
    DiagnosticsHost& host = DiagnosticsHost::Get();
    if (host.ConsentAllows() && host.CheckAndFixedBackend())
        CrashReporter::Get().ReportNonFatal(error.what());
}

void TraceListener::OnUnresolvedExceptionHandler(const std::exception& error) {
    // A standard exception thrown while reporting ends here as a log line instead of leaving the
    // handler.
    try {
        if (typeid(error) == typeid(std::runtime_error)) ReportCrashNonFatal(error);
    } catch (const std::exception&) {
        Log::Info("Debuger: Failed to resolve exception");
    }
}

}  // namespace pinloop
