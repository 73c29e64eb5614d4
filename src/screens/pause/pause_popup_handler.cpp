/*
 * Answers the pause popup's buttons by name and closes the popup with the player's choice. Both
 * store actions end in `InvalidateButtons`, so the well follows what was bought.
 */
#include "screens/pause/pause_popup_handler.h"

#include "monetisation/store/tillbox.h"
#include "screens/director/director.h"
#include "screens/store/shopping.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {

void PausePopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &PausePopupHandler::OnClick);
}

// The restore offer is never shown, so the other takes the room of both.
void PausePopupHandler::Awake() {
    // With the layout's heights of 0.9 and -1, the halfway point is -0.05, close to the middle of
    // the well.
    Transform& offer = views[ADFREE]->transform();
    offer.SetLocalPosition(Lerp(offer.localPosition(), views[RESTORE]->transform().localPosition(), 0.5f));
}

// Escape inside the popup counts as leaving, just like `btnLeave`.
void PausePopupHandler::OnEscape() { Scene::ClosePopup(kName, true); }

void PausePopupHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    if (item.name() == "btnContinue") Scene::ClosePopup(kName, false);
    if (item.name() == "btnLeave") Scene::ClosePopup(kName, true);
    if (item.name() == "btnRestore") OnClickRestore();
    if (item.name() == "btnAdfree") OnClickShopItem("adfree");
}

// The ad offer and the logo exclude each other, as both hang on `Tillbox::IsRich`.
void PausePopupHandler::InvalidateButtons() {
    views[ADFREE]->SetActive(!Tillbox::IsRich());
    views[RESTORE]->SetActive(false);
    views[LOGO]->SetActive(Tillbox::IsRich());
}

void PausePopupHandler::OnClickRestore() {
    RestorePurchases(Guarded(this, [this] { InvalidateButtons(); }));
}

void PausePopupHandler::OnClickShopItem(const std::string& itemKeyName) {
    BuyShopItem(itemKeyName, Guarded(this, [this] { InvalidateButtons(); }));
}

}  // namespace pinloop
