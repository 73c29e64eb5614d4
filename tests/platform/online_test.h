// The fixture of the online services' tests: the platform layer over a toy wallet.
#pragma once

#include "engine/data/prefs.h"
#include "engine/runtime/state.h"
#include "platform/control_center/gift_receiver.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/install.h"
#include "services/journal_lines.h"
#include "services/stand_in/sheet.h"
#include "support/game_test.h"

namespace pinloop {

// Unlike the real wallet, it saves with every gain.
class ToyWallet final : public GiftReceiver {
public:
    // Reads the saved preferences rather than a wallet object, so a test can check a count without
    // holding the wallet.
    static int Count(const std::string& id) { return Prefs::GetInt("wallet_" + id); }

    // An empty name stands for an item that is known but has nothing to show, as for "adfree" or
    // "gold_pkg"; no value at all means that the item is unknown.
    std::optional<std::string> InventoryItemName(const std::string& id) override {
        if (id == "coin") return "Coins";
        if (id == "adfree" || id.ends_with("_pkg")) return "";
        return std::nullopt;
    }

    // Only "starter" unpacks into rewards: 50 coins and one "adfree".
    std::optional<std::vector<Reward>> ShopItemRewards(const std::string& id) override {
        if (id != "starter") return std::nullopt;
        return std::vector<Reward>{{"coin", 50}, {"adfree", 1}};
    }

    bool WalletHolds(const std::string& id) override { return id == "coin"; }

    // Counts add up over the gains, while only the place of the latest gain is kept.
    void Gain(const std::string& id, int count, const std::string& where) override {
        Prefs::SetInt("wallet_" + id, Count(id) + count);
        Prefs::SetString("wallet_where", where);
        Prefs::Save();
    }
};

class OnlineTest : public UnstartedGameTest {
protected:
    // Starts the platform layer, after `prepare`, and waits for the stand-ins' first answers.
    void Boot(const Action& prepare = {}) {
        // The toy wallet is provided after the platform's own services are installed, and
        // `prepare` comes last before Init, so a test can still replace any of them before the
        // platform layer starts.
        Start([prepare] {
            InstallPlatform();
            Provide<GiftReceiver, ToyWallet>();
            if (prepare) prepare();
            Platform::Init();
        });
        Settle();
    }

    void Settle() { Advance(0.5f); }

    // Waits until a sheet is up, taps the button and gives the answer time to arrive. A sheet that
    // never comes fails here, before the tap.
    void TapSheet(std::string_view button) {
        ASSERT_TRUE(StepUntil([] { return Sheet::Top() != nullptr; }));
        Step();
        Tap(button);
        Settle();
    }

    std::vector<std::string> Events(std::string_view prefix = "") const {
        return JournalLines(dataFolder() / "analytics.jsonl", prefix);
    }

    std::vector<std::string> AttributionEvents(std::string_view prefix = "") const {
        return JournalLines(dataFolder() / "attribution.jsonl", prefix);
    }

    // Adds the local log to the default user level instead of replacing it.
    static void LogLocally() { Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::LOG_LOCAL); }
};

}  // namespace pinloop
