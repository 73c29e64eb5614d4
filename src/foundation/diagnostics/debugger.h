// The game's logging and assertions. Every message also leaves a breadcrumb for crash reports, if consent
// allows.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/log.h"
#include "engine/runtime/registry.h"

namespace pinloop {

class Component;

class Debugger final {
public:
    static void Describe(TypeInfo& type);

    // Reaches the engine's log only while the local log is on.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // A failure is logged and execution goes on. Both give the condition back, for the caller's early return.
    static bool Assert(bool condition, std::string_view message);
    static bool Assert(bool condition);
    // A place for checks on a handler that is about to be shown; there are none at present.
    static void AssertInspector(const Component*) {}

    static bool EnableLocalLog();
    static void SetEnableLocalLog(bool enabled);
    static void SetADID(const std::string& adid);
    static std::string BuildStackTrace(int skipLine);

    class Application final {
    public:
        using Handler = void (*)(const LogEntry&);
        static void RegisterLogCallback(Handler handler, bool registers);
    };
};

}  // namespace pinloop
