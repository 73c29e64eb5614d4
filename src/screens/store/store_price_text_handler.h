// Keeps the label on its object showing a catalogue entry's price, which the store may tell at any time.
#pragma once

#include "engine/render/text_mesh.h"

namespace pinloop {

struct ShopItem;

class StorePriceTextHandler final : public Component {
public:
    // A longer price is scaled down to the room of this many characters.
    static constexpr int DEFAULTPRICETEXTLENGTH = 6;

    // The store's price without its currency sign, or else the catalogue's in US dollars.
    static std::string PriceText(const ShopItem& item);

    StorePriceTextHandler(std::string iapName, TextMesh& priceText)
        : iapName_(std::move(iapName)), priceText_(priceText) {}

    void ShowPriceOf(const ShopItem& item);

private:
    void OnEnable() override { refresh_ = StartRoutine(CoRefresh()); }
    void OnDisable() override { refresh_.Stop(); }

    Routine CoRefresh();
    void SetUpPriceText();

    std::string iapName_;
    Ref<TextMesh> priceText_;
    RoutineHandle refresh_;
};

}  // namespace pinloop
