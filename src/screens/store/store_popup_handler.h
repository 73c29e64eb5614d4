// The store popup: coins for money, nine a day for a video, and the end of adverts.
#pragma once

#include "engine/core/event.h"
#include "engine/render/text_mesh.h"
#include "puzzle/screen_names.h"
#include "screens/scenery/shown_popup.h"

namespace pinloop {

class SpriteUIItem;

// An item's button is named "<label>|<catalogue id>".
class StorePopupHandler final : public ShownPopup<StorePopupHandler> {
public:
    static constexpr const char* kName = screen_name::kStorePopup;
    // The id in the name of the free coins' button.
    static constexpr const char* kFreeCoinsId = "reward";
    static constexpr int kFreeCoins = 9;
    static constexpr const char* kAdFreeId = "adfree";

    static void Describe(TypeInfo& type);

    // Raised when this popup or the daily reward has changed what the wallet holds.
    static Event<>& onChangeItemCount();
    // Today's free coins are still to be had. Only setting it to false has an effect.
    static bool FreeHintYet();
    static void SetFreeHintYet(bool yet);

    Ref<TextMesh> txtCoin;
    Ref<SceneObject> rewardFreeHintObj;
    Ref<SceneObject> btnRestore;
    // Null when the catalogue does not sell it.
    Ref<SceneObject> btnAdfree;
    // Where the free coins' star starts.
    Ref<Transform> rewardTr;

private:
    void Awake() override;

    void OnShow(const Any& param) override;
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);
    void OnClickRestore();
    void OnClickShopItem(const std::string& itemKeyName);

    void InvalidateCoin();
    void InvalidateButtons();
    void OnFreeCoinsVideoClosed(bool rewarded);
    void GrantFreeCoins();
    void EndFreeCoinsForToday();

    // The free coins' star is on its way.
    bool fly_ = false;
};

}  // namespace pinloop
