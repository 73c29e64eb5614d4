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
    settings["standIn.latencySeconds"] = 0.0;
    Start([] {
        for (const auto install : {InstallFoundation, InstallUi, InstallPlatform, InstallMonetisation})
            install();
        Platform::Init();
    });
    Advance(1);
}

void StoreGame::RequireNoException() {
    for (const LogEntry& entry : log()) {
        Require(entry.type != LogType::Exception, "nothing throws: " + entry.message);
    }
    ClearLog();
}

void StoreGame::LoadWallet(std::string_view stored) {
    Wallet::SetCurrent(std::make_unique<WalletInstance>(*Context::Tillbox()));
    Prefs::SetString(WalletInstance::kInventoryKey, stored);
    Wallet::current()->Load();
}

}  // namespace pinloop
