// A headless game with the platform, the wallet and the ads but no screens, for the readers that need one.
#pragma once

#include "support/test_game.h"

namespace pinloop {

class StoreGame final : public TestGame {
public:
    // An exception that the engine catches in it is a finding.
    StoreGame();

    // Replaces the wallet with one that is loaded from that text.
    static void LoadWallet(std::string_view stored);
};

}  // namespace pinloop
