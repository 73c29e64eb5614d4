// The fixture of the monetisation layer's tests: the platform with the store and the ad manager on it.
#pragma once

#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "foundation/install.h"
#include "monetisation/install.h"
#include "monetisation/wallet/wallet.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/install.h"
#include "services/stand_in/sheet.h"
#include "support/game_test.h"
#include "ui/install.h"

namespace pinloop {

class MonetisationTest : public UnstartedGameTest {
protected:
    MonetisationTest() { config.resourceFolders.insert(config.resourceFolders.begin(), overrides_.path()); }

    // Starts the game, with the local log on, and lets the services answer.
    void Boot() {
        Start([this] {
            InstallFoundation();
            InstallUi();
            InstallPlatform();
            InstallMonetisation();
            Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL);
            if (beforeModule) beforeModule();
            Platform::Init();
        });
        Settle();
    }
    void Reboot() {
        Quit();
        Boot();
    }
    void Settle() { Advance(0.5f); }

    void ReplaceResource(const std::string& fileName, std::string_view text) {
        ASSERT_FALSE(WriteFile(overrides_.path() / fileName, text));
    }

    static std::string OpenSheet() { return Sheet::Top() ? Sheet::Top()->name() : ""; }
    static int Coins() { return Wallet::GetItemCount(Wallet::kCoin); }

    // The events of that name in one of the stand-ins' journals, each as its values with "|" between them.
    std::vector<std::string> Events(std::string_view name, const char* journal = "analytics.jsonl") const;

    // Runs at every start, before the store and the ad manager wake.
    Action beforeModule;

private:
    TempFolder overrides_;
};

}  // namespace pinloop
