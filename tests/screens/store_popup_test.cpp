#include "monetisation/catalogue/shop_item.h"
#include "monetisation/store/tillbox.h"
#include "screens/menu_test.h"
#include "screens/store/store_price_text_handler.h"
#include "services/stand_in/sheet.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using StorePopupTest = MenuTest;

TEST(StorePrice, DropsTheCurrencySign) {
    ShopItem item{.price = "0.99"};
    EXPECT_EQ(StorePriceTextHandler::PriceText(item), "USD 0.99");
    // A server price replaces the catalogue's own. Spaces around it and the sign go, while a
    // currency code and the separators stay.
    item.SetServerPrice(" ₩1,200 ");
    EXPECT_EQ(StorePriceTextHandler::PriceText(item), "1,200");
    item.SetServerPrice("EUR €1,09");
    EXPECT_EQ(StorePriceTextHandler::PriceText(item), "EUR 1,09");
}

TEST_F(StorePopupTest, APurchaseIsCancelledAndThenMade) {
    BootInto("LevelScene");
    Click("btnShop");
    EXPECT_EQ(TextOf("btnItem|coin_medium"), "USD 2.99");
    EXPECT_FALSE(Shows("btnRestore"));

    Click("btnItem|coin_medium");
    AnswerSheet(Sheet::kCancelButton);
    EXPECT_EQ(Coins(), 9);
    EXPECT_TRUE(Shows("btnItem|adfree"));

    Click("btnItem|coin_medium");
    AnswerSheet("btnSheetBuy");
    // 9 coins to begin with and 100 bought. Any purchase, even of coins, also takes the adfree
    // offer away.
    EXPECT_EQ(TextOf("txtCoin"), "109");
    EXPECT_FALSE(Shows("btnItem|adfree"));
    Click("btnClose");
    EXPECT_EQ(TextOf("txtCoin"), "109");

    CrashAndRestart();
    Settle();
    EXPECT_EQ(Coins(), 109);
}

TEST_F(StorePopupTest, ARestoreBringsBackWhatWasBoughtForGood) {
    settings["app.storeType"] = std::string("AppleStore");
    BootInto("PackageScene");
    Click("btnShop");
    Click("btnItem|adfree");
    AnswerSheet("btnSheetBuy");
    Quit();
    // Like a new install on the same account: the game forgets the purchase, and only the store
    // still knows of it. The game has to quit first, so that it cannot write to the file any more.
    std::filesystem::remove(dataFolder() / "prefs.db");

    BootInto("PackageScene");
    ASSERT_FALSE(Tillbox::IsRich());
    Click("btnShop");
    Click("btnRestore");
    EXPECT_FALSE(Shows("btnRestore"));
    EXPECT_FALSE(Shows("btnItem|adfree"));

    CrashAndRestart();
    Enter("PackageScene");
    EXPECT_EQ(Prefs::GetInt(Tillbox::kRestoredKey), 1);
    Click("btnShop");
    EXPECT_FALSE(Shows("btnItem|adfree"));
}

TEST_F(StorePopupTest, AVideoPaysNineCoinsOnceADay) {
    BootInto("LevelScene");
    EXPECT_EQ(TextOf("btnShop"), "FREE");
    Click("btnShop");
    Click("btnItem|reward");
    WatchVideo();
    Click("btnClose");
    // The first click on btnClose has no effect, so the popup is closed again further down.
    EXPECT_EQ(PopupName(), "StorePopup") << "the star is still flying";
    Advance(1);
    EXPECT_FALSE(Shows("btnItem|reward"));
    Click("btnClose");
    EXPECT_EQ(TextOf("txtCoin"), "18");
    EXPECT_EQ(TextOf("btnShop"), "SHOP");
    EXPECT_THAT(Events("REWARD"), ElementsAre(HasSubstr("storefree9coin")));

    CrashAndRestart();
    Enter("LevelScene");
    EXPECT_EQ(Coins(), 18);
    EXPECT_EQ(TextOf("btnShop"), "SHOP");

    // A new day brings the offer back. Skipping the video uses it up all the same, but pays
    // nothing.
    SetDate(Time::LocalNow() + std::chrono::days(1));
    Click("btnShop");
    Click("btnItem|reward");
    SkipVideo();
    Advance(1);
    EXPECT_FALSE(Shows("btnItem|reward"));
    EXPECT_EQ(Coins(), 18);
}

}  // namespace
}  // namespace pinloop
