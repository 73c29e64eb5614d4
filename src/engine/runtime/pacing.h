// Lets a game in which nothing happens run fewer frames. Input wakes it at once.
#pragma once

namespace pinloop {

class Pacing final {
public:
    // Input and a changed picture call it. So does whatever needs the full frame rate without showing
    // anything.
    static void KeepAwake();
    static bool IsIdle();
};

}  // namespace pinloop
