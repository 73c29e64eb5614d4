// The back-end's file storage, and its stand-in whose "server" is file_storage/ in the data folder.
#pragma once

#include <filesystem>
#include <functional>

#include "services/backend/backend_task.h"

namespace pinloop {

// Safe on any thread.
class FileStorage {
public:
    using Progress = std::function<void(uintmax_t transferred, uintmax_t total)>;
    using Done = std::function<void(const TaskResult&)>;

    // The provided service, or else `State<LocalFileStorage>()`.
    static FileStorage& Get();

    virtual ~FileStorage() = default;
    // Both callbacks run later, on another thread. A download that fails may leave a part of the file behind.
    virtual void GetFile(const std::string& address, const std::filesystem::path& destination,
                         Progress progress, Done done) = 0;
};

// The address "storage://bucket/name" is the file file_storage/bucket/name.
class LocalFileStorage final : public FileStorage {
public:
    static constexpr const char* kFolderName = "file_storage";

    void GetFile(const std::string& address, const std::filesystem::path& destination, Progress progress,
                 Done done) override;
};

}  // namespace pinloop
