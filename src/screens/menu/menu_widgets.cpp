/*
 * Builds interface pieces that several screens share and hands back the parts their handlers fill
 * in later. The top bar hangs on two corner anchors. A scroll area is a background that takes the
 * touches, with a content object below it for the buttons that MakeListButton prepares.
 */
#include "screens/menu/menu_widgets.h"

#include "screens/store/shop_button_control.h"
#include "ui/feedback/button_tween.h"
#include "ui/layout/edge_anchor.h"

namespace pinloop {
namespace {

// In front of the lists.
constexpr float kTopBarZ = -5;
constexpr Vec3 kPressedListButtonScale{0.95f, 0.95f, 0.95f};

}  // namespace

TopBarParts AddTopBar(SceneObject& screen, const TopBarLook& look) {
    SceneObject& left = EdgeAnchor::Add(screen, "topLeft", Pivot::kTopLeft);
    AddRoundButton(left, look.buttonName, {-4.9f, 9.4f, kTopBarZ}, {.icon = look.icon});
    TextMesh& title = AddLabel(left, "txtTitle", look.title, {-3.85f, 9.45f, kTopBarZ},
                               {.size = look::kTitleSize, .pivot = Pivot::kLeft, .fitWidth = 4.3f});

    SceneObject& right = EdgeAnchor::Add(screen, "topRight", Pivot::kTopRight);
    TextMesh& txtCoin = AddCoinBar(right, {2.5f, 9.45f, kTopBarZ});
    AddShopButton(right, {4.9f, 9.4f, kTopBarZ});
    return {title, txtCoin};
}

SpriteScrollableArea& AddScrollArea(SceneObject& screen, Vec2 at, Rect touchArea) {
    auto& area = screen.AddChild("area", {at, 0}).AddComponent<SpriteScrollableArea>();
    SceneObject& background = area.object().AddChild("background");
    // The collider is a child of the area, so its centre is given relative to `at`. For the pack
    // list, a touch area centred on x 0 with `at` at x -7 gives a local centre of x 7.
    background.AddComponent<BoxCollider>(Vec3(touchArea.size(), 1)).center = {touchArea.center() - at, 0};
    area.backgroundUIItem = background.AddComponent<SpriteUIItem>();
    area.backgroundUIItem->registerPressFromChildren = true;
    area.contentContainer = background.AddChild("content");
    return area;
}

void MakeListButton(SceneObject& object, Vec2 touchSize, SceneObject& receiver) {
    SpriteUIItem& item = MakeButton(object, touchSize);
    item.sendMessageTarget = receiver;
    // Together with registerPressFromChildren on the background, this lets a press that begins on
    // a button reach the list as well.
    item.isChildOfAnotherUIItem = true;
    item.isHoverEnabled = false;
    // MakeButton has to come first, because the tween is read here without a null check.
    object.GetComponent<ButtonTween>()->onDownScale = kPressedListButtonScale;
}

}  // namespace pinloop
