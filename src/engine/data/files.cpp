/*
 * Reads and writes files through POSIX descriptors. `WriteFile` fills a draft beside the target
 * and renames it over the target, so the old content stays until the new is complete.
 * `BoundedFile` opens its file at the first line and keeps it open, starting afresh when the next
 * line would pass the limit. Both write through `WriteAll`.
 */
#include "engine/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "engine/core/scope_exit.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

// `write` may take only part of the bytes, so the rest is offered again, as it is after an
// interrupting signal. On false, `errno` still holds the reason.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::error_code WriteDraft(const fs::path& path, std::string_view bytes, Sync sync) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (file < 0) return {errno, std::generic_category()};
    const ScopeExit closing([file] { close(file); });
    const bool written = WriteAll(file, bytes) && (sync == Sync::No || fdatasync(file) == 0);
    // The result is built before `closing` runs, so `close` cannot change the `errno` that is
    // reported.
    return {written ? 0 : errno, std::generic_category()};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const ScopeExit closing([file] { close(file); });
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Zero means the end of the file. A failure is -1, which enters the body, where an interrupted
    // read is tried again.
    while (const ssize_t count = read(file, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

std::error_code WriteFile(const fs::path& path, std::string_view bytes, Sync sync) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    // The draft shares the target's folder because a rename replaces a file in one step only
    // within one file system.
    const fs::path draft = fs::path(path) += ".tmp";
    if (!error) error = WriteDraft(draft, bytes, sync);
    if (!error) fs::rename(draft, path, error);
    if (error) unlink(draft.c_str());
    return error;
}

bool StaysInside(std::string_view relativePath) {
    const fs::path path(relativePath);
    // Compares whole components, so "a..b" passes and "a/../b" does not. A zero byte would cut the
    // path short in a system call.
    return !path.empty() && path.is_relative() && relativePath.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

BoundedFile::BoundedFile(fs::path path, size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

BoundedFile::~BoundedFile() {
    if (file_ >= 0) close(file_);
}

void BoundedFile::Open() {
    file_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    // Counts what earlier runs left in the file, so the limit holds across restarts.
    bytes_ = file_ < 0 ? 0 : static_cast<size_t>(std::max<off_t>(lseek(file_, 0, SEEK_END), 0));
}

void BoundedFile::AppendLine(std::string_view line) {
    const std::string whole = std::string(line.substr(0, maxBytes_)) + '\n';
    if (file_ < 0) Open();
    // With a limit of 100, 90 bytes and a line of 20 start a new file. `bytes_ > 0` spares an
    // empty file and implies an open descriptor, as `Open` sets 0 on failure. If the rename fails,
    // `Open` finds the old file with its size and the next line that does not fit tries again.
    if (bytes_ > 0 && bytes_ + whole.size() > maxBytes_) {
        close(file_);
        std::error_code ignored;
        fs::rename(path_, fs::path(path_) += ".1", ignored);
        Open();
    }
    if (file_ >= 0 && WriteAll(file_, whole)) bytes_ += whole.size();
}

}  // namespace pinloop
