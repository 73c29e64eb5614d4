// The editor's two checks: the answers of one level, and the soundness of all level files.
#pragma once

#include <functional>

#include "puzzle/editor/level_draft.h"

namespace pinloop {

// A line for each dot, with the solver's walk from there and whether the walk keeps to the segments.
// It takes no notice of arrows, and a double segment counts once.
std::string GetScoring(const LevelDraft& draft);

// The level names of a pack's folder.
using FileLister = std::function<std::vector<std::string>(const std::string& folder)>;

// Logs each level file that the build would refuse, and stops at a missing one. True when all are sound.
bool CheckLevels(const FileLister& listFiles);

}  // namespace pinloop
