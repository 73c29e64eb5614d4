// The base of components that react to one UI item.
#pragma once

#include "ui/items/sprite_ui_item.h"

namespace pinloop {

class SpriteUIItemControl : public Component {
public:
    explicit SpriteUIItemControl(Ref<SpriteUIItem> item = nullptr) : uiItem(std::move(item)) {}

    // Read when the control is enabled.
    Ref<SpriteUIItem> uiItem;

protected:
    // Stops listening to the item's down, up, click and release.
    void OnDisable() override {
        if (!uiItem) return;
        for (Event<>* event : {&uiItem->OnDown, &uiItem->OnUp, &uiItem->OnClick, &uiItem->OnRelease}) {
            event->Remove(this);
        }
    }

    void OnCopied(const CopyMap& copies) override { copies.Relink(uiItem); }
};

}  // namespace pinloop
