// The crash-report side of `Debugger`, and rate filters for log events.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "engine/runtime/routine.h"

namespace pinloop {

class TraceListener final {
public:
    using Table = std::map<std::string, std::string>;

    struct EventLog {
        EventLog(std::string message, std::string trace, std::string typeName);

        // The tick does not count.
        bool operator==(const EventLog& other) const;
        std::string ToString() const;

        double tick;
        std::string condition;
        std::string stacktrace;
        std::string type;
    };

    enum class FilterType { Duration, Duplicate };

    // At most `count` events, or equal events, in `time` seconds. A count of 0 only limits their age.
    struct Filter {
        bool IsFiltered(const std::vector<EventLog>& queue, const EventLog& item) const;
        void Remove(std::vector<EventLog>& queue) const;

        FilterType type;
        float time;
        int count;
    };

    // Only the first call counts. Without consent at that moment, no hooks are set up for the rest of the
    // run.
    static void Init(const Table& table);
    static void AddDefaultTable(const std::string& key, const std::string& value);

    // Queues the event unless a filter rejects it.
    static bool FilterPolicyAdd(EventLog item);
    static void FilterPolicyRemove();
    static const std::vector<EventLog>& QueuedEvents();

    // Splits at the first delimiter; without one the parts are "Exception" and the whole message.
    static std::array<std::string, 2> GetMessageParts(std::string_view message, std::string_view delimiters);
    static void ReportCrashNonFatal(const std::exception& error);
    // Reports a plain `std::runtime_error`, but no error of a more particular kind.
    static void OnUnresolvedExceptionHandler(const std::exception& error);
    static void OnLogCallbackHandler(const LogEntry&) {}

private:
    static Routine CoInitCrashReporter();
};

}  // namespace pinloop
