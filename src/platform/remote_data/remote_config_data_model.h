// Keeps a level-data file in the data folder equal to the one that the remote configuration names.
#pragma once

#include <atomic>
#include <filesystem>

#include "foundation/containers/scene_singleton.h"
#include "platform/remote_data/result_listeners.h"
#include "services/backend/backend_task.h"
#include "services/remote_config/remote_config.h"

namespace pinloop {

// The steps after a fetch or a download run on the back-end's thread, and so do the listeners.
class RemoteConfigDataModel final : public Singleton<RemoteConfigDataModel> {
public:
    // `co_await` it, by name, to wait for a task and to log its fault.
    class WaitForTaskCompletion final {
    public:
        explicit WaitForTaskCompletion(BackendTask task) : task_(std::move(task)) {}

        bool isDone() const;

    private:
        BackendTask task_;
        // Shared, because a routine waits on a copy.
        std::shared_ptr<bool> inProgress_ = std::make_shared<bool>(true);
    };

    static std::filesystem::path LocalFile();
    static bool VersionCheck(const std::string& newVersion, const std::string& currentVersion);
    // 32 lower-case hexadecimal digits; nothing for a file that cannot be read.
    static std::optional<std::string> CalculateMD5(const std::filesystem::path& file);
    static void DisplayData();

    // Needs the back-end's dependency check to have succeeded.
    void Init();
    bool IsReady() const { return ready_; }

    // The task ends when `FetchComplete` has run, which is before a download ends.
    BackendTask FetchDataAsync();
    void FetchComplete(RemoteConfig::TaskEnd end);
    // The local file is replaced only by a whole download whose MD5 is the "checksum" value.
    BackendTask DownloadFileAsync();

    // Not raised when the data is meant for another version of the game.
    ResultListeners OnFetchComplete;
    // Raised for a success only.
    ResultListeners OnDownloadComplete;

private:
    void ReportFailedFetch(const RemoteConfig::FetchInfo& info) const;
    void ApplyFetchedValues();
    TaskResult AdoptDownload(const std::filesystem::path& download, const std::string& checksum) const;

    std::atomic<bool> ready_ = false;
};

}  // namespace pinloop
