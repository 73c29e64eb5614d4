// The look of a sheet: a light card on a dark veil, as tall as its content needs.
#pragma once

#include "engine/canvas/graphics.h"
#include "services/stand_in/sheet.h"

namespace pinloop {

class SheetView final : public Component {
public:
    using ClickHandler = std::function<void(const SheetButton&)>;

    static SheetView& AddTo(SceneObject& canvas, const SheetContent& content, const ClickHandler& onClick);

    void ShowCountdown(float secondsLeft, float totalSeconds);

private:
    void AddText(std::string name, const std::string& text, const TextStyle& style, Color color);
    void AddNotice(const std::string& notice);
    void AddRow(const SheetRow& row);
    void AddCountdown();
    void AddButtons(const std::vector<SheetButton>& buttons, const ClickHandler& onClick);
    // A strip of the card's inner width, below everything so far.
    SceneObject& AddStrip(std::string name, float height, float gapAbove);
    void FitCard();

    Ref<RectTransform> card_;
    float height_ = 0;
    Ref<RectTransform> progress_;
    Ref<canvas::Text> clock_;
};

}  // namespace pinloop
