// The crash-report service, and its stand-in that keeps the reports in the data folder.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace pinloop {

// Safe on any thread.
class CrashReporter {
public:
    // The provided service, or else `State<LocalCrashReporter>()`.
    static CrashReporter& Get();

    virtual ~CrashReporter() = default;
    virtual void LogBreadcrumb(std::string_view message) = 0;
    virtual void ReportNonFatal(std::string_view message) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void SetCustomKey(std::string key, std::string value) = 0;
};

// Writes each report, with what led up to it, as a line of crash_reports.jsonl.
class LocalCrashReporter final : public CrashReporter {
public:
    struct Record {
        std::string userId;
        std::map<std::string, std::string> keys;
        std::deque<std::string> breadcrumbs;
        int reportCount = 0;

        bool operator==(const Record&) const = default;
    };

    void LogBreadcrumb(std::string_view message) override;
    void ReportNonFatal(std::string_view message) override;
    void SetUserId(std::string id) override;
    void SetCustomKey(std::string key, std::string value) override;

    // All that the service has been told.
    Record record() const;

private:
    mutable std::mutex mutex_;
    Record record_;
};

}  // namespace pinloop
