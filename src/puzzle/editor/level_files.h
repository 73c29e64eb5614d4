// The level files that designers edit, and the export of the loaded level data.
#pragma once

#include "puzzle/level/level.h"

namespace pinloop {

// A file is named as a resource: "pack2/level7". Every failure is logged, with the file's name.
class LevelFiles final {
public:
    // Where exports go, inside the data folder.
    static constexpr const char* kExportFolder = "Assets/Data/text/MASTER";

    // The packs' folders in playing order, then those of the time attack.
    static std::vector<std::string> PackFolders();

    static bool Exists(const std::string& resource);
    // Nothing for a missing file, which is no failure, and for one that cannot be drawn.
    static std::optional<Level> Read(const std::string& resource);
    // Replaces the file in the source tree, whole or not at all. A text without a path is refused.
    static bool Write(const std::string& resource, const std::string& text);

    // Writes each level of the loaded set under Assets/Data/text/MASTER in the data folder.
    static bool ExportAll();
};

}  // namespace pinloop
