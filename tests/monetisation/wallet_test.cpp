/*
 * Checks how the wallet counts items, reports changes and survives bad stored data, and how shop
 * items depend on it. Most cases boot the game, change the wallet through Wallet's static calls
 * and compare the count or the stored text, a flat JSON list of ids and counts. An infinite amount
 * reads as -1, and much of the code below guards the border between it and finite counts.
 * BootWithStored writes the stored text before the module starts, as the wallet is read then.
 */
#include "monetisation/monetisation_test.h"
#include "monetisation/store/tillbox_context.h"
#include "monetisation/wallet/wallet_format.h"
#include "monetisation/wallet/wallet_instance.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The highest count that an item can reach by adding finite amounts.
constexpr int kMostFinite = kInfiniteCount - 1;

ShopItem Giving(std::string itemId, int count) {
    return {.id = "offer", .rewards = {{std::move(itemId), count}}};
}

class WalletTest : public MonetisationTest {
protected:
    void BootWithStored(const std::string& text) {
        beforeModule = [text] { Prefs::SetString(WalletInstance::kInventoryKey, text); };
        Reboot();
    }
    static std::string Stored() { return Prefs::GetString(WalletInstance::kInventoryKey); }
};

TEST_F(WalletTest, StartsWithNineCoinsAndIsSavedOnPauseAndQuit) {
    Boot();
    EXPECT_EQ(Coins(), 9);
    EXPECT_FALSE(Wallet::hasNonConsumable());

    Wallet::Gain("adfree", 1);
    LeaveAndReturn();
    EXPECT_EQ(Stored(), R"(["coin", 9, "adfree", 1])");

    Wallet::Gain("coin", 3);
    Reboot();
    EXPECT_EQ(Coins(), 12);
    EXPECT_TRUE(Wallet::hasNonConsumable());
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(WalletTest, AFiniteCountNeverTurnsInfinite) {
    Boot();
    Wallet::Gain("coin", kInfiniteCount);
    EXPECT_EQ(Coins(), kMostFinite);
    Wallet::Gain(Giving("coin", 5));
    // Using a negative amount must not wrap round: the smallest int has no positive counterpart,
    // so negating it would overflow.
    Wallet::Use("coin", std::numeric_limits<int>::min());
    EXPECT_EQ(Coins(), kMostFinite);
    // Taking away more than there is stops at 0. A balance below that could be mistaken for the
    // infinite -1.
    Wallet::Gain("coin", std::numeric_limits<int>::min());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WalletTest, UseTakesWhatThereIsAndAnInfiniteItemNeverChanges) {
    Boot();
    std::vector<int> changes;
    Wallet::itemChangedCallback().Add(Owner::Nobody(), [&](auto&, int change) { changes.push_back(change); });

    // Asking for 12 with 9 there succeeds and empties the item, and listeners hear the requested
    // -12, not -9. From 0 a use fails and nothing is reported.
    EXPECT_TRUE(Wallet::Use("coin", 12));
    EXPECT_FALSE(Wallet::Use("coin", 1));
    EXPECT_FALSE(Wallet::Use("gem", 1));
    EXPECT_EQ(Coins(), 0);

    Wallet::Gain(Giving("coin", -1));
    Wallet::Gain("coin", 4);
    // On an infinite item a use succeeds without any change being reported, whereas the gain of 4
    // before it is reported although the count does not move.
    EXPECT_TRUE(Wallet::Use("coin", 100));
    EXPECT_EQ(Coins(), -1);

    Wallet::Refund(Giving("coin", -1));
    Wallet::Refund(Giving("coin", 2));
    // Refunding the infinite amount leaves 9, the count of a new wallet, and not the 0 from before
    // it. The second refund then takes 2, which gives 7.
    EXPECT_EQ(Coins(), 7);
    EXPECT_THAT(changes, ElementsAre(-12, -1, 4, 1, -2));
}

TEST_F(WalletTest, ThePlaceDecidesHowAChangeIsReported) {
    Boot();
    // The balance runs 10, 11, 13, 15 and, after the use, 10. The two prices lie exactly between
    // two cents and are logged as 0.12 and 0.38, so halves go to the even digit.
    Wallet::Gain("coin", 1, "iap", 0.125f);
    Wallet::Gain("coin", 1, "recovery", 0.375f);
    // With the place "recovery" a shop item is logged as bought, but the bare item id above it as
    // earned. A "restore" adds the coins without an event.
    Wallet::Gain(Giving("coin", 2), "recovery");
    Wallet::Gain(Giving("coin", 2), "restore");
    Wallet::Use("coin", 5, "hint");
    Settle();

    EXPECT_THAT(Events("Tillbox_Buy"),
                ElementsAre("coin|1|10|initial|iap|0.12", "coin|2|13|initial|recovery|0"));
    EXPECT_THAT(Events("Tillbox_Earn"), ElementsAre("coin|1|11|initial|recovery|0.38"));
    EXPECT_THAT(Events("Tillbox_Use"), ElementsAre("coin|5|10|initial|hint|0"));
}

// The one row that keeps nothing comes first, since the loop does not clear the unreadable key
// between rows. Its 40.0 passes as a whole number, and the gem entry is gone after the save. The
// last row has an id without a count: the 4 coins are used, but the text is still kept.
TEST_F(WalletTest, KeepsATextThatItCannotReadBeforeReplacingIt) {
    const struct {
        const char* text;
        int coins;
        bool kept;
    } cases[] = {{R"(["gem", 2, "coin", 40.0])", 40, false},
                 {R"(["coin", 4)", 9, true},
                 {R"({"coin": 4})", 9, true},
                 {R"(["coin", "many"])", 9, true},
                 {R"(["coin", 1e20])", 9, true},
                 {R"(["coin", 4, "adfree"])", 4, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        BootWithStored(row.text);
        EXPECT_EQ(Coins(), row.coins);
        EXPECT_TRUE(Wallet::Save());
        EXPECT_EQ(Stored(), R"(["coin", )" + std::to_string(row.coins) + "]");
        EXPECT_EQ(Prefs::GetString(WalletInstance::kUnreadableKey), row.kept ? row.text : "");
    }
}

TEST_F(WalletTest, AMalformedCatalogueLeavesTheStoredWalletAlone) {
    ReplaceResource("catalogue.json", R"({"shopItems": 3})");
    BootWithStored(R"(["coin", 500])");
    Wallet::Gain("coin", 1);
    // With no usable catalogue the save must refuse, or the 500 stored coins would be overwritten
    // by a wallet that could not be built properly. Leaving the game, which normally saves, must
    // not do it either.
    EXPECT_FALSE(Wallet::Save());
    LeaveAndReturn();
    EXPECT_EQ(Stored(), R"(["coin", 500])");
}

TEST_F(WalletTest, TheOldBalanceMovesIntoAnEmptyItemOnly) {
    BootWithStored(R"(["coin", 0])");
    Prefs::SetInt(WalletInstance::kLegacyBalanceKey, 70);
    Wallet::MigrationFromBalanceToInventory("coin");
    // The second call finds 70 coins in the item and must not add the old balance again, which
    // would make 140.
    Wallet::MigrationFromBalanceToInventory("coin");
    EXPECT_EQ(Coins(), 70);
}

TEST(WalletFormat, WritesIdsInPrintableAscii) {
    const StoredWallet stored{.counts = {{"é\"\n\x01\x7f", -1}}};
    EXPECT_EQ(stored.ToText(), R"(["\u00e9\"\n\u0001\u007f", -1])");
    EXPECT_EQ(StoredWallet::Parse(stored.ToText()).value().counts.at(0).id, stored.counts[0].id);
}

using ShopItemTest = MonetisationTest;

TEST_F(ShopItemTest, IsSellableUntilItIsOwned) {
    Boot();
    const ShopItem& adfree = *Context::Tillbox()->GetShopItemByID("adfree");
    ShopItem& coins = *Context::Tillbox()->GetShopItemByID("coin_small");
    EXPECT_TRUE(adfree.IsSellable());
    Wallet::Gain(adfree);
    EXPECT_FALSE(adfree.IsSellable());
    Wallet::Refund(adfree);
    EXPECT_TRUE(adfree.IsSellable());

    EXPECT_TRUE(coins.IsSellable());
    Wallet::Gain(Giving("coin", kInfiniteCount));
    // Owning 9 coins does not stop further sales, but an infinite amount does, since buying more
    // would add nothing.
    EXPECT_FALSE(coins.IsSellable());
}

TEST_F(ShopItemTest, SplitsAnActionAddress) {
    Boot();
    const auto parts = [](const char* address, ItemType type = ItemType::Action2Item) {
        const ShopItem item{.type = type, .productId = address};
        return item.GetBuyButtonName() + "," + item.GetActionTarget() + "," + item.GetActionMethod();
    };
    EXPECT_EQ(parts("A@B.C"), "A,B,C");
    EXPECT_EQ(parts("plain", ItemType::Cash2Item), "buy,buy,buy");
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_EQ(parts("A@B.C.D"), "A,,");
    EXPECT_EQ(parts("B.C"), ",,C");
    EXPECT_EQ(Logged("PriceID is mal formrmed"), 4);
}

}  // namespace
}  // namespace pinloop
