/*
 * Fills in and answers the store-update prompt. The text is written each time the popup is
 * entered, and both buttons close it, the update button after opening the store.
 */
#include "screens/store_update/store_update_popup_handler.h"

#include <fmt/format.h>

#include "monetisation/store/tillbox.h"
#include "monetisation/store/tillbox_context.h"
#include "screens/director/director.h"
#include "ui/scene/scene.h"

namespace pinloop {

void StoreUpdatePopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    // The layout's buttons call these methods by name, so the strings here and there must match.
    type.Method("OnClickUpdateNow", &StoreUpdatePopupHandler::OnClickUpdateNow)
        .Method("OnCloseUpdatePopup", &StoreUpdatePopupHandler::OnCloseUpdatePopup);
}

void StoreUpdatePopupHandler::UpdateDescription() {
    // A store other than Apple's is called Google Play.
    const bool apple = TillboxContext::storeType() == PlatformContext::StoreType::AppleStore;
    description->SetText(fmt::format("New version is now available!\nUpdate from {0}\n& enjoy {1} more!",
                                     apple ? "App Store" : "Google Play", APP_NAME));
}

void StoreUpdatePopupHandler::OnClickUpdateNow() {
    Director::LoadWavFile("click");
    Tillbox::OpenStore();
    Scene::ClosePopup(kName);
}

void StoreUpdatePopupHandler::OnCloseUpdatePopup() {
    Director::LoadWavFile("click");
    Scene::ClosePopup(kName);
}

}  // namespace pinloop
