// Lays out a consent dialog in the game's look: a panel that grows downwards with each thing added to it.
#pragma once

#include "engine/canvas/controls.h"

namespace pinloop {

// Lengths are picture pixels, on a page of 960 by 1680 that is fitted into the canvas.
class ConsentPage final {
public:
    enum class Backdrop { Sky, Curtain };

    // The sky hides what is behind it, and has the game's logo above the panel.
    ConsentPage(SceneObject& dialog, Backdrop backdrop, const std::string& title);

    void AddIllustration();
    // A sunken box with room for that many lines.
    canvas::Text& AddText(const std::string& text, int lines, float size, Vec2 alignment = Pivot::kCenter);
    // Links that are added one after another share a row.
    canvas::Button& AddLink(std::string name, const std::string& text);
    // The whole row takes the tap.
    canvas::Toggle& AddToggle(std::string name, const std::string& text, const std::string& smallPrint = "");
    canvas::Button& AddButton(std::string name, const std::string& text);

private:
    SceneObject& AddRow(std::string name, Vec2 size, float gapAbove);

    Ref<RectTransform> panel_;
    Ref<SceneObject> linkRow_;
    float height_;
};

}  // namespace pinloop
