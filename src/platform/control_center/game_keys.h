// The preference keys that belong to the game, and that an id from outside must therefore never name.
#pragma once

#include <string_view>

namespace pinloop {

// True whether or not the key is stored yet.
bool IsGameKey(std::string_view key);

}  // namespace pinloop
