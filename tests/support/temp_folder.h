// A new empty folder that goes, with all in it, when this object does.
#pragma once

#include <filesystem>

namespace pinloop {

class TempFolder final {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace pinloop
