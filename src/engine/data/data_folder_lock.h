// Makes the data folder, and keeps a second game out of it for as long as this one runs.
#pragma once

namespace pinloop {

class DataFolderLock final {
public:
    // Throws `StartupError`.
    DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int folder_;
};

}  // namespace pinloop
