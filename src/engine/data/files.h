// Whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pinloop {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Waiting for the disk takes milliseconds. Without it, a power cut can lose the file.
enum class Sync { WaitForDisk, No };

// Makes the folder if need be, and replaces the file whole or not at all. Gives the reason of a failure.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes,
                                        Sync sync = Sync::WaitForDisk);

// True for a relative path without "..", which cannot leave the folder that it is appended to.
bool StaysInside(std::string_view relativePath);

// A file of lines that cannot grow without end: at its limit it becomes "<name>.1" and a new one begins.
class BoundedFile final {
public:
    BoundedFile(std::filesystem::path path, size_t maxBytes);
    BoundedFile(const BoundedFile&) = delete;
    ~BoundedFile();

    // A line that cannot be written is dropped.
    void AppendLine(std::string_view line);

private:
    void Open();

    std::filesystem::path path_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    int file_ = -1;
};

}  // namespace pinloop
