// A headless game with the platform, the wallet and the ads but no screens, for the readers that need one.
#pragma once

#include "support/test_game.h"

namespace pinloop {

class StoreGame final : public TestGame {
public:
    StoreGame();

    // The engine catches what a component throws, so the log has to be asked. Empties it too.
    void RequireNoException();
    // Replaces the wallet with one that is loaded from that text.
    static void LoadWallet(std::string_view stored);
};

}  // namespace pinloop
