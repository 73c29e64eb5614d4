// What the menus show of a pack. An index that names no pack is safe.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "puzzle/board/board.h"

namespace pinloop {

inline constexpr int kLevelsPerPack = Board::kMaxPackLength;

// Empty past the last pack.
std::string ShownPackName(int packIdx);
// Null past the last pack.
PictureRef PackPicture(int packIdx);
// From 0 to `kLevelsPerPack`, whatever is stored.
int ClearedLevels(int packIdx);

}  // namespace pinloop
