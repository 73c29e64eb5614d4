// Adds each play session to the profile's totals, once, however many components hear of its end.
#pragma once

namespace pinloop {

class SessionCounter final {
public:
    // The first session begins with the game.
    static void Begin();
    static void End();
};

}  // namespace pinloop
