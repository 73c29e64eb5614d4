// The prompt that tells of a newer version and offers to open its store page.
#pragma once

#include "engine/render/text_mesh.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

// The back key does not close it.
class StoreUpdatePopupHandler final : public Component, public IPopupWnd {
public:
    static constexpr const char* kName = screen_name::kStoreUpdatePopup;
    static constexpr const char* APP_NAME = "Pinloop";

    static void Describe(TypeInfo& type);

    Ref<TextMesh> description;

private:
    void DoDataExchange() override {}
    void OnEnterPopup(const Any&) override { UpdateDescription(); }
    void OnLeavePopup() override {}

    void UpdateDescription();
    void OnClickUpdateNow();
    void OnCloseUpdatePopup();
};

}  // namespace pinloop
