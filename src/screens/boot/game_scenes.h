// The game's three engine scenes, in the order in which they are loaded.
#pragma once

namespace pinloop {

class GameScenes final {
public:
    static constexpr const char* kBoot = "Boot";
    static constexpr const char* kLoading = "Loading";
    // Holds the director and every screen and popup.
    static constexpr const char* kMain = "Play";

    static void Register();
};

}  // namespace pinloop
