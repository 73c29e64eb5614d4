// The pause popup. It closes with true to leave the level, and with false to play on.
#pragma once

#include <array>

#include "puzzle/screen_names.h"
#include "screens/scenery/shown_popup.h"

namespace pinloop {

class SpriteUIItem;

class PausePopupHandler final : public ShownPopup<PausePopupHandler> {
public:
    enum VIEW_TYPE { ADFREE, RESTORE, LOGO };

    static constexpr const char* kName = screen_name::kPausePopup;

    static void Describe(TypeInfo& type);

    // What the bottom of the panel may show, by `VIEW_TYPE`.
    std::array<Ref<SceneObject>, 3> views;

private:
    void Awake() override;
    void OnShow(const Any&) override { InvalidateButtons(); }
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);
    void InvalidateButtons();
    void OnClickRestore();
    void OnClickShopItem(const std::string& itemKeyName);
};

}  // namespace pinloop
