/*
 * Drives purchases and restores through the game's store code and checks what the wallet, the
 * report logs and the files on disk are left with. A request enters through StoreService or
 * Tillbox, a tap answers the purchase sheet, and the result string lands in the fixture's results
 * list. A consumable purchase stays in the ledger file until it has been granted, saved and
 * reported, so several cases crash the game or refuse its saves between those steps. Choices that
 * must hold during start go into settings before Boot; later ones go through Settings::Set.
 */
#include <sqlite3.h>

#include "monetisation/monetisation_test.h"
#include "monetisation/store/iap_helper.h"
#include "monetisation/store/revenue_report.h"
#include "monetisation/store/store_service.h"
#include "monetisation/store/tillbox.h"
#include "monetisation/store/tillbox_context.h"
#include "platform/core/platform_context.h"
#include "platform/native/native_interface.h"
#include "services/purchases/local_purchase_service.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class StoreTest : public MonetisationTest {
protected:
    // Returns a pointer into the live catalogue, so a test can also change an item through it, as
    // one does with the type of coin_small.
    static ShopItem* Item(std::string_view id) { return Context::Tillbox()->GetShopItemByID(id); }
    // All callbacks made here append to one list, so a test sees the order of the answers and
    // notices one that came twice or not at all.
    StoreCallback Note() {
        return [this](const std::string& result) { results.push_back(result); };
    }

    // Stops before the sheet is answered. Requests that are refused without opening a sheet must
    // use this one, because Buy goes on to tap a button.
    void AskToBuy(std::string_view id) {
        StoreService::ProcessBuyItem(Item(id), Note());
        Settle();
    }
    void Buy(std::string_view id) {
        AskToBuy(id);
        Tap(LocalPurchaseService::kBuyButton);
        Settle();
    }
    // The callback writes into a local variable by reference, so Settle has to run it before the
    // function returns. An unset result means that the restore failed, which is not the same as a
    // restore that found an empty list.
    RestoredIds Restore() {
        RestoredIds restored;
        Tillbox::RestoreAllPurchases([&](const std::string& result, const RestoredIds& ids) {
            results.push_back(result);
            restored = ids;
        });
        Settle();
        return restored;
    }
    // Wipes the preferences during the next start, before the module comes up, so the game cannot
    // write its old state back on the way down. The ledger is a separate file and outlives the
    // wipe.
    void WipePreferencesAndReboot() {
        beforeModule = [] { Prefs::DeleteAll(); };
        Reboot();
    }

    // Through a second connection, so that the game's own writes fail as they would on a full disk: every
    // save, or only those that write `key`.
    void RefuseSaves(bool refuse, const std::string& key = "") {
        // A trigger without a WHEN clause fires for all inserted rows; with one it stops just the
        // rows that carry the given key.
        const std::string when = key.empty() ? "" : "WHEN NEW.key = '" + key + "' ";
        // The trigger is stored in the database file itself, so a refusal outlasts a crash and
        // restart until it is dropped. Calls have to alternate between true and false: creating a
        // second trigger of the same name, or dropping one that is not there, is an SQL error and
        // fails the expectation below.
        const std::string sql = refuse ? "CREATE TRIGGER refusal BEFORE INSERT ON prefs " + when +
                                             "BEGIN SELECT RAISE(FAIL, 'full'); END"
                                       : "DROP TRIGGER refusal";
        sqlite3* database = nullptr;
        sqlite3_open((dataFolder() / "prefs.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    // Holds the number of reports per channel, not their contents. Tests take the counts before a
    // purchase and expect each to have grown by exactly one.
    std::vector<size_t> RevenueReports() {
        return {Events("af_purchase", "attribution.jsonl").size(),
                Events("business", "business_events.jsonl").size(),
                Events("transaction", "business_events.jsonl").size()};
    }

    std::vector<std::string> results;
};

TEST_F(StoreTest, APurchaseIsGrantedSavedAndReported) {
    Boot();
    EXPECT_EQ(Item("coin_large")->GetServerPrice(), "USD $4.99");
    std::string storedAtCallback;
    // Reads the stored wallet from inside the callback, which shows that the save came before the
    // answer. Reading it after Settle could not tell the two orders apart.
    StoreService::ProcessBuyItem(Item("coin_large"), [&](const std::string& result) {
        results.push_back(result);
        storedAtCallback = Prefs::GetString("wallet_inventory");
    });
    Settle();
    EXPECT_EQ(Context::ZTPlatform()->recoverPoint, "tillbox");
    EXPECT_TRUE(Application::IsPaused());
    SaveScreenshot("purchase_sheet");
    Tap(LocalPurchaseService::kBuyButton);
    Settle();

    EXPECT_THAT(results, ElementsAre("success"));
    EXPECT_EQ(storedAtCallback, R"(["coin", 209])");
    EXPECT_THAT(Events("purchase"), ElementsAre("try|coin_large", StartsWith("success|coin_large|success|")));
    EXPECT_THAT(Events("af_purchase", "attribution.jsonl"),
                ElementsAre(EndsWith("|coin_large|USD|coin_large|4.99|1|true")));
    // The same price leaves in two forms: 4.99 for attribution and 499 whole cents for the
    // business event.
    EXPECT_THAT(Events("business", "business_events.jsonl"),
                ElementsAre("USD|499|coin_large|coin_large|iap"));

    // After a crash the balance can come only from what was stored: 9 coins at the start plus 200
    // bought makes 209. The second purchase then gives 409, so the product can be bought again.
    CrashAndRestart();
    Settle();
    EXPECT_EQ(Coins(), 209);
    EXPECT_TRUE(Tillbox::IsRich());
    Buy("coin_large");
    EXPECT_EQ(Coins(), 409);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST(Revenue, IsReportedInWholeCents) {
    // Most prices have no exact binary form: 0.29 * 100 comes out just below 29, and plain
    // truncation would give 28. The loop covers all amounts from 0.01 to 999.99.
    for (int cents = 1; cents < 100'000; ++cents) ASSERT_EQ(CentsOf(cents / 100.0), cents);
    // Rounding to the nearest cent would give 100 here, so a real fraction of a cent must be
    // dropped while the tiny binary error above is absorbed.
    EXPECT_EQ(CentsOf(0.999), 99);
}

TEST_F(StoreTest, APurchaseThatFailsIsAnsweredOnceAndGrantsNothing) {
    Boot();
    AskToBuy("coin_small");
    Tap(Sheet::kCancelButton);
    Settle();
    AskToBuy("coin_small");
    // The back key has to count as a cancel too, or the caller would wait for an answer that does
    // not come.
    PressBack();
    Settle();
    // These requests, and the one made without a network, are answered with no tap at all. Five
    // requests must give exactly five results.
    for (const char* outcome : {"fail", "offline"}) {
        Settings::Set("standIn.purchases", std::string(outcome));
        AskToBuy("coin_small");
    }
    Settings::Set("device.online", false);
    AskToBuy("coin_small");

    EXPECT_THAT(results, ElementsAre("UserCancelled", "UserCancelled", "PaymentDeclined",
                                     "PurchasingUnavailable", "NetworkNotReachable"));
    EXPECT_EQ(Coins(), 9);
    EXPECT_FALSE(Tillbox::IsRich());
}

TEST_F(StoreTest, WhatCannotBeSoldIsAnsweredToo) {
    Boot();
    AskToBuy("aries");
    // Changing the type in the live catalogue makes an item that sold before unfit for a purchase
    // with money, which is answered with InvalidId.
    Item("coin_small")->type = ItemType::Action2Item;
    AskToBuy("coin_small");
    Tillbox::AskForBuy("", true, Note());
    Tillbox::AskForBuy("nothing", true, Note());
    // The item joins the catalogue after the store has been prepared, so the game knows it but the
    // store has no product for it. That is NullProduct, not InvalidPriceId.
    Context::Tillbox()->shopItems.push_back({.id = "late", .productId = "late"});
    AskToBuy("late");
    EXPECT_THAT(results,
                ElementsAre("InvalidId", "InvalidId", "InvalidPriceId", "InvalidPriceId", "NullProduct"));

    results.clear();
    Buy("adfree");
    // A lasting item that is already owned is refused without a sheet, and the count stays at 1.
    AskToBuy("adfree");
    EXPECT_THAT(results, ElementsAre("success", "DuplicateTransaction"));
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
}

TEST_F(StoreTest, AStoreThatWasUnreachableAtStartIsPreparedByTheFirstPurchase) {
    settings["standIn.purchases"] = std::string("offline");
    Boot();
    // Without an answer from the store the price is the catalogue's bare number. A prepared store
    // gives a form such as "USD $4.99".
    EXPECT_EQ(Item("coin_small")->GetServerPrice(), "0.99");
    Settings::Set("standIn.purchases", std::string("ok"));
    StoreService::ProcessBuyItem(Item("coin_small"), Note());
    // Called with no Settle in between, so it meets the preparation that the purchase has just
    // started. The two calls together give three results, but the coins are granted once: 9 + 30 =
    // 39.
    Tillbox::PrepareStore(Note());
    Settle();
    Tap(LocalPurchaseService::kBuyButton);
    Settle();
    EXPECT_THAT(results, ElementsAre("Uninitialized", "AlreadyOnProccess", "success"));
    EXPECT_EQ(Coins(), 39);
}

TEST_F(StoreTest, APurchaseThatACrashInterruptedIsGrantedExactlyOnce) {
    Boot();
    AskToBuy("coin_small");
    Tap(LocalPurchaseService::kBuyButton);
    // There is deliberately no Settle after the tap: the store has written the purchase to its
    // ledger, but the game has not handled it yet. The copy taken here is put back later.
    const std::filesystem::path ledger = dataFolder() / PurchaseLedger::kFileName;
    const std::string unconfirmed = ReadFile(ledger).value();
    CrashAndRestart();
    Settle();
    // The callback died with the first run, so recovery grants the coins without answering anyone.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(Coins(), 39);

    // As if the game had died again, between its save and its confirmation.
    ASSERT_FALSE(WriteFile(ledger, unconfirmed));
    CrashAndRestart();
    Settle();
    // The old ledger entry is offered a second time, but the saved game knows that purchase: the
    // balance stays at 39 instead of going to 69, and the entry is cleared.
    EXPECT_EQ(Coins(), 39);
    EXPECT_TRUE(Tillbox::IsRich());
    EXPECT_EQ(ReadFile(ledger), "[]");
    EXPECT_THAT(Events("Tillbox_Buy"), ElementsAre("coin|30|39|initial|recovery|0"));
}

TEST_F(StoreTest, APurchaseThatCouldNotBeSavedIsNeitherLostNorGrantedOrReportedTwice) {
    Boot();
    // The first round crashes with the grant still unsaved; the second leaves and returns first,
    // which saves the wallet. Balances go from 9 to 39 and then to 69.
    for (const bool savedLater : {false, true}) {
        const int before = Coins();
        std::vector<size_t> reports = RevenueReports();
        RefuseSaves(true);
        Buy("coin_small");
        EXPECT_EQ(Coins(), before + 30);
        // The entry has to stay in the ledger while the grant exists in memory alone, as it is all
        // that a crash would leave of the purchase.
        EXPECT_NE(ReadFile(dataFolder() / PurchaseLedger::kFileName), "[]");

        RefuseSaves(false);
        if (savedLater) LeaveAndReturn();
        CrashAndRestart();
        Settle();
        EXPECT_EQ(Coins(), before + 30) << savedLater;
        EXPECT_EQ(ReadFile(dataFolder() / PurchaseLedger::kFileName), "[]");
        for (size_t& count : reports) ++count;
        EXPECT_EQ(RevenueReports(), reports) << savedLater;
    }
    EXPECT_THAT(results, ElementsAre("success", "success"));
    // One recovery for two rounds: once the wallet has been saved on leaving, the purchase must
    // not be granted again at the next start.
    EXPECT_EQ(Logged("Tillbox.RecoverPurchase"), 1);
}

TEST_F(StoreTest, APurchaseWhoseReportCouldNotBeMarkedStaysWithTheStoreUntilItIsReported) {
    Boot();
    const int before = Coins();
    std::vector<size_t> reports = RevenueReports();
    // Refuses just the mark that says a purchase was reported. The wallet can still be saved, so
    // the coins arrive while the reports are held back, which avoids a report that could be sent
    // twice.
    RefuseSaves(true, IAPHelper::kReportedKey);
    Buy("coin_small");
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(RevenueReports(), reports);
    EXPECT_NE(ReadFile(dataFolder() / PurchaseLedger::kFileName), "[]");

    RefuseSaves(false);
    CrashAndRestart();
    Settle();
    // The next start sends the missing reports and clears the ledger without adding the coins
    // again.
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(ReadFile(dataFolder() / PurchaseLedger::kFileName), "[]");
    for (size_t& count : reports) ++count;
    EXPECT_EQ(RevenueReports(), reports);
}

TEST_F(StoreTest, ADeferredPurchaseIsNotTakenForTheOneThatFollowedIt) {
    settings["app.storeType"] = std::string("AppleStore");
    // Approval comes 5 seconds after the tap, so the first purchase is still open when the second
    // one is requested.
    settings["standIn.purchaseApprovalSeconds"] = 5.0;
    Boot();
    Buy("coin_small");
    EXPECT_EQ(Logged("Purchase deferred : coin_small"), 1);
    EXPECT_THAT(results, IsEmpty());

    AskToBuy("coin_large");
    // The approval of coin_small arrives while the sheet of coin_large is open. It must grant its
    // own 30 coins, making 39, and must not answer the newer request with "success".
    Advance(5);
    Tap(Sheet::kCancelButton);
    Settle();
    EXPECT_THAT(results, ElementsAre("ExistingPurchasePending", "UserCancelled"));
    EXPECT_EQ(Coins(), 39);
}

TEST_F(StoreTest, TheGoogleStoreBringsLastingPurchasesBackByItself) {
    Boot();
    Buy("adfree");
    Buy("coin_small");
    WipePreferencesAndReboot();
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
    // Consumables are not brought back, so the balance is that of a new wallet, although the
    // lasting adfree returns.
    EXPECT_EQ(Coins(), 9);
    EXPECT_TRUE(Tillbox::IsRich());

    EXPECT_THAT(Restore().value(), ElementsAre("adfree"));
    // Applying the restored list to an item that is already there must not raise its count to 2.
    Tillbox::UpdateInventory(Restore().value());
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
}

TEST_F(StoreTest, TheAppleStoreRestoresWhenThePlayerAgrees) {
    settings["app.storeType"] = std::string("AppleStore");
    Boot();
    Buy("adfree");
    WipePreferencesAndReboot();
    // The first button declines and gives an empty result; the second agrees and gives "success".
    // The check at the top of the loop shows that declining restored nothing.
    for (const size_t button : {0, 1}) {
        EXPECT_FALSE(Tillbox::IsRich());
        StoreService::ProcessRestoreAllPurchases(Note());
        Settle();
        ASSERT_NE(Sheet::Top(), nullptr);
        Tap(std::string(Sheet::Top()->content().buttons.at(button).name));
        Settle();
    }
    EXPECT_THAT(results, ElementsAre("success", "", "success"));
    EXPECT_TRUE(Tillbox::IsRich());
    EXPECT_EQ(Prefs::GetInt(Tillbox::kRestoredKey), 1);
}

TEST_F(StoreTest, ARestoreThatCannotBeDoneSaysSo) {
    settings["app.storeType"] = std::string("AmazonStore");
    Boot();
    Settings::Set("device.online", false);
    EXPECT_FALSE(Restore());
    // A restore refused for lack of a network must not leave a recover point behind.
    EXPECT_FALSE(Context::ZTPlatform()->recoverPoint);
    Settings::Set("device.online", true);
    EXPECT_FALSE(Restore());
    Context::ZTPlatform()->storeType = PlatformContext::StoreType::GoogleStore;
    Settings::Set("standIn.purchases", std::string("fail"));
    EXPECT_FALSE(Restore());
    EXPECT_THAT(results,
                ElementsAre("NetworkNotReachable", "FailRestoreTransactions", "FailRestoreTransactions"));
}

TEST_F(StoreTest, DamagedReceiptsAreMovedAsideAndTheStoreGoesOn) {
    Boot();
    // This text is valid JSON, but its entry cannot be used as a receipt; the later one is not
    // JSON at all. Both have to be moved aside.
    ASSERT_FALSE(WriteFile(dataFolder() / PurchaseLedger::kFileName, R"([{"id": 3}])"));
    Reboot();
    Buy("coin_small");
    EXPECT_EQ(Coins(), 39);

    ASSERT_FALSE(WriteFile(dataFolder() / PurchaseLedger::kFileName, "again"));
    Reboot();
    EXPECT_EQ(ReadFile(dataFolder() / "purchases.json.damaged"), R"([{"id": 3}])");
    // The second damaged file gets a numbered name, so the first one is kept.
    EXPECT_EQ(ReadFile(dataFolder() / "purchases.json.damaged2"), "again");
}

TEST_F(StoreTest, ASubscriptionLastsUntilItExpiresAndItsReceiptStaysOutOfTheLog) {
    // The item id and the product id differ on purpose: the restore further down must list "vip",
    // not "store.vip". The catalogue has to be in place before Boot reads it.
    ReplaceResource("catalogue.json", R"({
        "inventoryItems": [{"id": "vip", "name": "", "count": 0, "consumable": false, "hidden": true}],
        "shopItems": [{"id": "vip", "productId": "store.vip", "productType": "Subscription", "name": "VIP",
                       "description": "", "icon": "", "price": "2", "rewards": [{"itemId": "vip", "count": 1}]}]})");
    Boot();
    SetDate({2025, 3, 1});
    EXPECT_THAT(Tillbox::GetSubscriptionInfoList().value(), IsEmpty());
    Buy("vip");
    WipePreferencesAndReboot();
    EXPECT_EQ(Wallet::GetItemCount("vip"), 1);
    EXPECT_GT(Tillbox::GetSubscriptionInfoById("vip").value().remainingTime, std::chrono::days(29));

    // From 1 March to 1 April is 31 days, so the subscription has run out. The restore still lists
    // its id, but the count is 0: being listed does not mean being owned.
    SetDate({2025, 4, 1});
    EXPECT_THAT(Restore().value(), ElementsAre("vip"));
    EXPECT_EQ(Wallet::GetItemCount("vip"), 0);
    Buy("vip");
    EXPECT_EQ(Wallet::GetItemCount("vip"), 1);
    EXPECT_GT(Logged(" - store : GooglePlay"), 0);
    // The store's name may be logged, but this field from inside the receipt may not.
    EXPECT_EQ(Logged("purchaseTime"), 0);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(StoreTest, OnlyACompleteReceiptOfAKnownStoreIsReadAsASubscription) {
    Boot();
    // A GooglePlay payload is JSON text that holds more JSON text under "json", and the innermost
    // text must be an object, so "[]" fails. A MacAppStore payload is not parsed, but it must be a
    // string, so 7 fails.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Store": "MacAppStore", "Payload": "x"})", true},
        {R"({"Store": "GooglePlay", "Payload": "{\"json\": \"{}\"}"})", true},
        {R"({"Store": "GooglePlay", "Payload": "{\"json\": \"[]\"}"})", false},
        {R"({"Store": "GooglePlay", "Payload": "x"})", false},
        {R"({"Store": "Elsewhere", "Payload": "x"})", false},
        {R"({"Store": "MacAppStore", "Payload": 7})", false},
        {"garbage", false}};
    for (const auto& [receipt, readable] : cases) {
        EXPECT_EQ(IAPHelper::CheckIfProductIsAvailableForSubscriptionManager({.receipt = receipt}), readable)
            << receipt;
    }
}

TEST_F(StoreTest, TheWhaleFlagMakesAPayingUserOnlyWhileItIsSet) {
    Boot();
    Profile::SetUserLv(Profile::IAP_WHALE);
    EXPECT_TRUE(Tillbox::IsRich());
    // The flag must not write the lasting mark, or clearing it would leave the user counted as
    // paying.
    EXPECT_FALSE(Prefs::HasKey(NativeInterface::GetBundleIdentifier() + ".isRich"));
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    EXPECT_FALSE(Tillbox::IsRich());
}

TEST_F(StoreTest, AnItemOwnedOnceMakesAPayingUserForGood) {
    Boot();
    Wallet::Gain("adfree", 1, "gift");
    EXPECT_TRUE(Tillbox::IsRich());
    // Using up the item leaves the count at 0, so the answer now rests on the stored "yes" rather
    // than on the wallet.
    EXPECT_TRUE(Wallet::Use("adfree", 1, "test"));
    EXPECT_TRUE(Tillbox::IsRich());
    EXPECT_EQ(Prefs::GetString(NativeInterface::GetBundleIdentifier() + ".isRich"), "yes");
}

TEST_F(StoreTest, StoreAddressesAreEscapedAndEncrypted) {
    // The host is given with http, yet the logged addresses below start with https.
    settings["host.appleStore"] = std::string("http://store.example");
    Boot();
    Tillbox::OpenStore();
    Settle();
    EXPECT_EQ(OpenSheet(), "StorePageSheet");
    SaveScreenshot("store_page_sheet");
    Tillbox::SearchStore("pins & ropes");
    // The sheet shows the search words as typed, while the logged address has the space as %20 and
    // the ampersand as %26. Left as it is, the ampersand would start a new query parameter.
    EXPECT_THAT(Sheet::Top()->content().body, EndsWith("\npins & ropes"));
    Context::ZTPlatform()->storeType = PlatformContext::StoreType::AppleStore;
    Tillbox::OpenStore("42", false);
    Tillbox::OpenStore("42", true);

    EXPECT_EQ(Logged("market://details?id=com.zentro.pinloop"), 1);
    EXPECT_EQ(Logged("market://search?c=apps&q=pins%20%26%20ropes"), 1);
    // Counted twice because this address is also the beginning of the longer one below.
    EXPECT_EQ(Logged("https://store.example/app/id42?mt=8"), 2);
    EXPECT_EQ(Logged("https://store.example/app/id42?mt=8&action=write-review"), 1);
}

}  // namespace
}  // namespace pinloop
