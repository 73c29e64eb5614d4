/*
 * Builds the store popup from the catalogue. The enabled entries with a cash price are picked out
 * first, because the panel's height follows from their number, and the rows are then laid from the
 * top down with the free coins leading. While building, it hands the handler the objects that it
 * later shows, hides or reads, and puts each item's id into its button's name, which is how a
 * click finds its item.
 */
#include "screens/store/store_popup_layout.h"

#include "monetisation/catalogue/catalogue.h"
#include "monetisation/wallet/wallet.h"
#include "screens/store/store_popup_handler.h"
#include "screens/store/store_price_text_handler.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

constexpr float kPanelWidth = 10.6f;
// The room above the first row and below the last.
constexpr float kHeadHeight = 2.65f, kFootHeight = 0.65f;
// Exceeds the row height of 2.3 by 0.15, which is the gap between two rows.
constexpr float kRowPitch = 2.45f;
constexpr Vec2 kRowSize{9.2f, 2.3f};
constexpr Vec3 kButtonAt{2.65f, -0.03f, 0};
constexpr Vec2 kButtonSize{3.5f, 1.6f};
constexpr Vec3 kIconAt{-3.35f, 0, 0}, kAmountAt{-2.05f, 0.02f, 0};

SceneObject& AddRow(SceneObject& panel, const std::string& id, float y) {
    return AddBox(panel, "row_" + id, "ui/panel_inset", {0, y, 0}, kRowSize).object();
}

// Returns the icon rather than the amount label, because the free coins' star starts from it.
Sprite& AddCoins(SceneObject& row, std::string_view icon, int count) {
    AddLabel(row, "amount", std::to_string(count), kAmountAt,
             {.size = 0.85f, .color = look::kGold, .pivot = Pivot::kLeft, .fitWidth = 2.7f});
    return AddPicture(row, "icon", icon, kIconAt, 2.1f);
}

void AddNamedGoods(SceneObject& row, const ShopItem& item) {
    AddPicture(row, "icon", item.icon, kIconAt, 1.5f);
    AddLabel(
        row, "amount", item.name, kAmountAt,
        {.size = 0.62f, .color = look::kGold, .pivot = Pivot::kLeft, .wrapWidth = 2.7f, .fitWidth = 2.7f});
}

// Lies under the row's button, and so shows once that is hidden. Add it first.
void AddSoldOutNote(SceneObject& row, std::string text) {
    // The added 0.03 cancels the button's own offset of -0.03, so the note sits at the row's
    // middle height.
    AddLabel(row, "note", std::move(text), kButtonAt + Vec3(0, 0.03f, 0),
             {.size = look::kSmallPrintSize, .color = look::kMutedText});
}

void AddFreeCoinsRow(StorePopupHandler& popup, SceneObject& row) {
    popup.rewardTr = AddCoins(row, "rewards/coins_small", StorePopupHandler::kFreeCoins).transform();
    AddSoldOutNote(row, "Come back\nlater");
    const ButtonLook look{.text = "FREE",
                          .icon = "icons/video",
                          .face = ButtonLook::kAccent,
                          .size = kButtonSize,
                          .textSize = 0.58f};
    popup.rewardFreeHintObj =
        AddButton(row, std::string("btnItem|") + StorePopupHandler::kFreeCoinsId, kButtonAt, look).object;
}

void AddItemRow(StorePopupHandler& popup, SceneObject& row, const ShopItem& item) {
    // The first reward alone decides the look: coins there show their count, while another reward,
    // or none at all, shows the entry's name. The test for an empty list must stay ahead of
    // `front()`.
    if (!item.rewards.empty() && item.rewards.front().itemId == Wallet::kCoin) {
        AddCoins(row, item.icon, item.rewards.front().count);
    } else {
        AddNamedGoods(row, item);
    }
    // The advert-free item is the one cash item whose button the handler hides, so its row alone
    // needs a note underneath.
    const bool adFree = item.id == StorePopupHandler::kAdFreeId;
    if (adFree) AddSoldOutNote(row, "Thank you!");

    const ButtonParts button =
        AddButton(row, "btnItem|" + item.id, kButtonAt, {.size = kButtonSize, .textSize = 0.76f});
    // The price label is fitted by its handler.
    button.label.SetStyle({.size = button.label.style().size});
    // Or the button would slide in blank, before the first refresh.
    button.label.object().AddComponent<StorePriceTextHandler>(item.id, button.label).ShowPriceOf(item);
    if (adFree) popup.btnAdfree = button.object;
}

// Below the panel, so that builds without it have no gap.
SceneObject& AddRestoreButton(SceneObject& panel, float panelBottom) {
    // The centre lies 0.95 below the panel's edge and half the button's height is 0.8, which
    // leaves a gap of 0.15.
    SceneObject& button = AddButton(panel, "btnRestore", {0, panelBottom - 0.95f, 0},
                                    {.text = "Restore purchases",
                                     .icon = "icons/restore",
                                     .face = ButtonLook::kSecondary,
                                     .size = {7.6f, 1.6f},
                                     .textSize = 0.58f})
                              .object;
    // This name has no bar, so OnClick would ignore it; the click goes to a method of its own.
    button.GetComponent<SpriteUIItem>()->SendMessageOnClickMethodName = "OnClickRestore";
    return button;
}

}  // namespace

void AddStorePopup() {
    std::vector<ShopItem> items = Catalogue::Load().shopItems;
    std::erase_if(items, [](const ShopItem& item) { return !item.enabled || !item.IsCashPrice(); });
    // The extra row is the free coins'. Three items make 2.65 + 2.45 * 4 + 0.65 = 13.1.
    const float height = kHeadHeight + kRowPitch * static_cast<float>(items.size() + 1) + kFootHeight;

    auto& popup = Member::Add<StorePopupHandler>(StorePopupHandler::kName);
    SceneObject& panel = AddPanel(popup.object(), {.title = "Shop", .size = {kPanelWidth, height}}).panel;
    popup.txtCoin = AddCoinBar(panel, {0.15f, height / 2 - 1.85f, 0});

    // The centre of the first row. At a height of 13.1 it is 6.55 - 2.65 - 1.225 = 2.675, and the
    // fourth row ends up at -4.675.
    float y = height / 2 - kHeadHeight - kRowPitch / 2;
    AddFreeCoinsRow(popup, AddRow(panel, StorePopupHandler::kFreeCoinsId, y));
    // `y` moves down before each row is added, since the free coins hold the first place.
    for (const ShopItem& item : items) AddItemRow(popup, AddRow(panel, item.id, y -= kRowPitch), item);
    popup.btnRestore = AddRestoreButton(panel, -height / 2);
}

}  // namespace pinloop
