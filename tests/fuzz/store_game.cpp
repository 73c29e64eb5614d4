#include "fuzz/store_game.h"

#include "engine/data/prefs.h"
#include "foundation/install.h"
#include "fuzz/fuzz_target.h"
#include "monetisation/install.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet.h"
#include "monetisation/wallet/wallet_instance.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/install.h"
#include "ui/install.h"

namespace pinloop {

StoreGame::StoreGame() {
    config.logEcho = nullptr;
    settings["standIn.latencySeconds"] = 0.0;
    Start([] {
        for (const auto install : {InstallFoundation, InstallUi, InstallPlatform, InstallMonetisation})
            install();
        Platform::Init();
    });
    Advance(1);
    Log::SetUnhandledExceptionHandler(
        [](const std::exception& error) { Require(false, std::string("nothing throws: ") + error.what()); });
}

void StoreGame::LoadWallet(std::string_view stored) {
    Wallet::SetCurrent(std::make_unique<WalletInstance>(*Context::Tillbox()));
    // Load takes no argument, so the text has to be in the preferences first.
    Prefs::SetString(WalletInstance::kInventoryKey, stored);
    Wallet::current()->Load();
}

}  // namespace pinloop
