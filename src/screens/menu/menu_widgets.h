// The pieces that the title, pack and level screens have in common.
#pragma once

#include "ui/layout/widgets.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {

struct TopBarLook {
    // The round button in the left corner.
    std::string buttonName = "btnBack";
    std::string_view icon = "icons/back";
    std::string title;
};

struct TopBarParts {
    TextMesh& title;
    TextMesh& txtCoin;
};

// A button and a title in the top left corner of the view, the coins and the shop button in the right one.
TopBarParts AddTopBar(SceneObject& screen, const TopBarLook& look);

// A list that takes touches in `touchArea` and starts at `at`.
SpriteScrollableArea& AddScrollArea(SceneObject& screen, Vec2 at, Rect touchArea);
// A button in such a list, which sends "OnClick" to `receiver`. It belongs at a z of -1 or less.
void MakeListButton(SceneObject& object, Vec2 touchSize, SceneObject& receiver);

}  // namespace pinloop
