// The stored wallet, from its text through spending and earning to the next start.
#include "engine/data/prefs.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/store_game.h"
#include "monetisation/wallet/wallet.h"
#include "monetisation/wallet/wallet_format.h"
#include "monetisation/wallet/wallet_instance.h"

namespace pinloop {
namespace {

int Coins() { return Wallet::GetItemCount(Wallet::kCoin); }

// Applies to a damaged wallet too: whatever could be taken from it must be written as a text that
// is no longer damaged.
void CheckText(const StoredWallet& stored) {
    const std::string written = stored.ToText();
    const std::optional<StoredWallet> again = StoredWallet::Parse(written);
    Require(again && !again->damaged && again->ToText() == written, "a wallet reads back as it was written");
}

void CheckSpendingAndSaving() {
    const int loaded = Coins();
    Wallet::Gain(Wallet::kCoin, 2);
    // An exact check for loaded + 2 would itself overflow at 2147483647, the count in the second
    // seed.
    Require(Coins() >= loaded, "a gain takes nothing away");
    Wallet::Use(Wallet::kCoin, 1);
    const int left = Coins();
    Require(IsInfiniteCount(left) == IsInfiniteCount(loaded), "only endless coins are endless");

    Require(Wallet::Save(), "a loaded wallet can be saved");
    // Loading replaces the wallet, so the count compared below comes from the saved text and not
    // from memory.
    StoreGame::LoadWallet(Prefs::GetString(WalletInstance::kInventoryKey));
    Require(Coins() == left, "the coins survive a save");
}

class StoredCounts final : public FuzzTarget {
    Inputs Seeds() override {
        return {R"(["coin", 25, "adfree", 1])", R"(["coin", 2147483647, "\u00e9", -1.5e3, null])"};
    }

    void Run(std::string_view bytes) override {
        const std::optional<StoredWallet> stored = StoredWallet::Parse(bytes);
        if (stored) CheckText(*stored);

        StoreGame::LoadWallet(bytes);
        // An empty text has nothing worth keeping. Any other that fails to parse, or parses with
        // damage, must be found unchanged under the second key.
        if (!bytes.empty() && (!stored || stored->damaged)) {
            Require(Prefs::GetString(WalletInstance::kUnreadableKey) == bytes, "a damaged text is kept");
        }
        if (stored) CheckSpendingAndSaving();
        // Gives the game a frame with this wallet, in which an exception that the engine catches
        // is reported by the handler from StoreGame.
        game_.Step();
    }

    StoreGame game_;
};

}  // namespace

std::unique_ptr<FuzzTarget> WalletTarget() { return std::make_unique<StoredCounts>(); }

}  // namespace pinloop
