/*
 * Keeps a running record of the user, the custom keys and the latest breadcrumbs, and writes a
 * snapshot of it with each non-fatal report. One mutex guards the record. Only ReportNonFatal
 * writes to disk; the other calls change or copy what is in memory.
 */
#include "services/crash/crash_reporter.h"

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/state.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {
constexpr size_t kMaxBreadcrumbs = 64;
constexpr size_t kMaxFileBytes = 256 << 10;
}  // namespace

CrashReporter& CrashReporter::Get() { return ProvidedOr<CrashReporter, LocalCrashReporter>(); }

void LocalCrashReporter::LogBreadcrumb(std::string_view message) {
    const std::scoped_lock lock(mutex_);
    record_.breadcrumbs.emplace_back(message);
    // Drops the oldest entry: the 65th breadcrumb pushes out the first.
    if (record_.breadcrumbs.size() > kMaxBreadcrumbs) record_.breadcrumbs.pop_front();
}

void LocalCrashReporter::ReportNonFatal(std::string_view message) {
    // With another outcome the report is neither counted nor written.
    if (StandIn::OutcomeOf("crashReports") != StandIn::Outcome::Succeed) return;
    // Held until the line is appended, so reports from two threads are written one after the
    // other.
    const std::scoped_lock lock(mutex_);
    ++record_.reportCount;
    const Json report = {{"message", message},
                         {"user", record_.userId},
                         {"keys", record_.keys},
                         {"breadcrumbs", record_.breadcrumbs}};
    BoundedFile(Application::DataFolder() / "crash_reports.jsonl", kMaxFileBytes)
        .AppendLine(JsonText(report));
}

void LocalCrashReporter::SetUserId(std::string id) {
    const std::scoped_lock lock(mutex_);
    record_.userId = std::move(id);
}

void LocalCrashReporter::SetCustomKey(std::string key, std::string value) {
    const std::scoped_lock lock(mutex_);
    record_.keys[std::move(key)] = std::move(value);
}

LocalCrashReporter::Record LocalCrashReporter::record() const {
    const std::scoped_lock lock(mutex_);
    return record_;
}

}  // namespace pinloop
