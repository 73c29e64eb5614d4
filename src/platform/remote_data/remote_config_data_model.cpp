/*
 * Fetches the remote configuration and, if its values are meant for this build, brings the local
 * level file to the checksum they name. `FetchDataAsync` leads through `FetchComplete` to
 * `ApplyFetchedValues`, which activates the values, compares versions and hashes, and may start
 * `DownloadFileAsync`. A download lands under a temporary name, and `AdoptDownload` moves it into
 * place once its hash fits. `Init` comes first, because it gives every key a default. Listeners
 * and tasks carry the results outward, and `CompleteWith` turns an exception on the way into a
 * faulted task.
 */
#include "platform/remote_data/remote_config_data_model.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/runtime/application.h"
#include "foundation/crypto/crypto.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/core/platform.h"
#include "platform/native/native_interface.h"
#include "services/file_storage/file_storage.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataUrl = "DataURL";
constexpr const char* kApkVersion = "ApkVersion";
constexpr const char* kDataVersion = "DataVersion";
constexpr const char* kChecksum = "checksum";
constexpr const char* kAndroidUrl = "AndroidURL";
constexpr std::array kKeys{kDataUrl, kApkVersion, kDataVersion, kChecksum, kAndroidUrl};
// Stands in for a key without a fetched value. As an "ApkVersion" it equals no ordinary version
// number, so `ApplyFetchedValues` stops before it could download anything.
constexpr const char* kDefaultValue = "default local string";

std::string ValueOf(const char* key) { return RemoteConfig::Get().GetString(key); }

const char* TextOf(RemoteConfig::TaskEnd end) {
    if (end == RemoteConfig::TaskEnd::Canceled) return "Fetch canceled.";
    if (end == RemoteConfig::TaskEnd::Faulted) return "Fetch encountered an error.";
    return "Fetch completed successfully!";
}

// A file that cannot be read has no hash and counts as outdated. The comparison is exact, so the
// "checksum" value has to be written in the lower-case form that `CalculateMD5` yields.
bool NeedsDownload() {
    const auto md5 = RemoteConfigDataModel::CalculateMD5(RemoteConfigDataModel::LocalFile());
    if (!md5) return true;
    Log::Info("file already exist");
    Log::Info("download file md5 checksum : " + *md5);
    return *md5 != ValueOf(kChecksum);
}

void LogProgress(uintmax_t transferred, uintmax_t total) {
    Log::Info(fmt::format("Progress : {} of {} bytes transferred.", transferred, total));
}

TaskResult Rejected(const std::string& reason) {
    Log::Error("The downloaded level data is not used: " + reason);
    return {.error = reason};
}

// A listener that throws faults the task, so that nobody waits for it for ever.
void CompleteWith(const BackendTask& task, const std::function<TaskResult()>& step) {
    try {
        task.Complete(step());
    } catch (const std::exception& error) {
        Log::Unhandled(error);
        task.Complete({.error = error.what()});
    }
}

// Both parts are optional and may both be logged. An empty result, as after a success, logs
// nothing.
void LogFault(const TaskResult& result) {
    if (const auto& storage = result.storageError) {
        Log::Error(fmt::format("Error Code: {}", static_cast<int>(storage->code)));
        Log::Error(fmt::format("HTTP Result Code: {}", storage->httpResultCode));
        Log::Error("Recoverable: " + BoolText(storage->recoverable));
    }
    if (result.error) Log::Error(*result.error);
}

}  // namespace

bool RemoteConfigDataModel::WaitForTaskCompletion::isDone() const {
    if (!task_.isDone()) return false;
    // The exchange lets only the first call that finds the task finished log its fault. Copies
    // share the flag, so polling again or through another copy stays quiet.
    if (std::exchange(*inProgress_, false)) LogFault(task_.result());
    return true;
}

fs::path RemoteConfigDataModel::LocalFile() { return Application::DataFolder() / "levelData.bin.bytes"; }

bool RemoteConfigDataModel::VersionCheck(const std::string& newVersion, const std::string& currentVersion) {
    Log::Info("Version Check A : " + newVersion + " , B : " + currentVersion);
    // Plain text equality, with no ordering of versions: "1.2" and "1.2.0" differ, and a newer
    // build fails just as an older one does.
    const bool equal = newVersion == currentVersion;
    Log::Info(equal ? "Version Check passed" : "Version Check failed");
    return equal;
}

std::optional<std::string> RemoteConfigDataModel::CalculateMD5(const fs::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    return bytes ? Crypto::Md5Hex(*bytes) : std::nullopt;
}

void RemoteConfigDataModel::DisplayData() {
    Log::Info("Remote Data:");
    for (const char* key : kKeys) Log::Info(fmt::format("{}: {}", key, ValueOf(key)));
}

void RemoteConfigDataModel::Init() {
    Debugger::Log("RemoteConfig Init!");
    if (!Platform::CheckAndFixedBackend()) {
        // `ready_` stays false on this path, so `IsReady` tells callers that the start did not
        // succeed.
        return Log::Error("RemoteConfig cannot start: the back-end's dependencies are unresolved.");
    }
    RemoteConfig::Values defaults;
    for (const char* key : kKeys) defaults[key] = kDefaultValue;
    RemoteConfig::Get().SetDefaults(defaults);
    Debugger::Log("RemoteConfig configured and ready!");
    // Set last, so that a thread which sees true also finds the defaults in place.
    ready_ = true;
}

BackendTask RemoteConfigDataModel::FetchDataAsync() {
    Log::Info("Fetching data...");
    BackendTask task;
    RemoteConfig::Get().Fetch(RemoteConfig::kDefaultCacheExpiration, [this, task](RemoteConfig::TaskEnd end) {
        CompleteWith(task, [&] {
            FetchComplete(end);
            // The result is empty even after a failed fetch. The task faults only if
            // `FetchComplete` throws; whether the fetch worked is told by `OnFetchComplete`.
            return TaskResult{};
        });
    });
    return task;
}

void RemoteConfigDataModel::FetchComplete(RemoteConfig::TaskEnd end) {
    Log::Info(TextOf(end));
    const RemoteConfig::FetchInfo info = RemoteConfig::Get().Info();
    // The branch follows the recorded status of the latest fetch, while `end` is only logged. A
    // pending status raises no event.
    switch (info.status) {
        case RemoteConfig::FetchStatus::Pending: return Log::Info("Latest Fetch call still pending.");
        case RemoteConfig::FetchStatus::Failure: return ReportFailedFetch(info);
        case RemoteConfig::FetchStatus::Success: return ApplyFetchedValues();
    }
}

void RemoteConfigDataModel::ReportFailedFetch(const RemoteConfig::FetchInfo& info) const {
    OnFetchComplete.Raise(false);
    if (info.failureReason == RemoteConfig::FailureReason::Throttled) {
        Log::Info("Fetch throttled until " + info.throttledEndTime.Format("MM/dd/yyyy HH:mm:ss"));
    } else if (info.failureReason == RemoteConfig::FailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

void RemoteConfigDataModel::ApplyFetchedValues() {
    // Has to precede every `ValueOf` below, or the checks would use the values from before this
    // fetch.
    RemoteConfig::Get().ActivateFetched();
    Log::Info("Remote data loaded and ready to download url : " + ValueOf(kDataUrl));
    DisplayData();
    if (!VersionCheck(ValueOf(kApkVersion), NativeInterface::GetBundleVersion())) {
        return Log::Info("ApkVersion check failed");
    }
    if (NeedsDownload()) {
        Log::Info("start download file");
        DownloadFileAsync();
    }
    // Raised without waiting for the download, so listeners may still find the old file, or none.
    // `OnDownloadComplete` tells when the new one is in place.
    OnFetchComplete.Raise(true);
}

BackendTask RemoteConfigDataModel::DownloadFileAsync() {
    BackendTask task;
    // Gives "levelData.bin.bytes.download" in the same folder, so adopting it is a rename and not
    // a copy.
    const fs::path download = LocalFile() += ".download";
    // The checksum is taken now, so a fetch that activates other values during the transfer cannot
    // change what this download is measured against.
    const auto finish = [this, task, download, checksum = ValueOf(kChecksum)](const TaskResult& result) {
        CompleteWith(task, [&] {
            // Runs after the step and before the task completes, on success, rejection or
            // exception. After a successful rename the name is gone and the removal does nothing.
            const ScopeExit tidying([&download] {
                std::error_code ignored;
                fs::remove(download, ignored);
            });
            return result.succeeded() ? AdoptDownload(download, checksum) : result;
        });
    };
    FileStorage::Get().GetFile(ValueOf(kAndroidUrl), download, LogProgress, finish);
    return task;
}

TaskResult RemoteConfigDataModel::AdoptDownload(const fs::path& download, const std::string& checksum) const {
    Log::Info("Download finished.");
    // A download that cannot be read yields no hash, which is unequal to any checksum, and so it
    // is rejected too.
    if (CalculateMD5(download) != checksum) return Rejected("its MD5 is not " + checksum);
    std::error_code error;
    fs::rename(download, LocalFile(), error);
    if (error) return Rejected(error.message());
    Log::Info("Data Download Test Succeed");
    // Comes after the rename, so that listeners open the new file. If one throws, the task faults
    // although the file has already been replaced.
    OnDownloadComplete.Raise(true);
    return {};
}

}  // namespace pinloop
