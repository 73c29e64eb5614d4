/*
 * Fills one tile with a pack's picture, name, progress text and medal, and passes taps on. The
 * long `Init` hands the lock to the short one, which stores it for `OnClick` to raise with the
 * tapped button. `ShowAllClear` must come after either `Init`, since both set the button's picture
 * again.
 */
#include "screens/packs/package_widget.h"

#include "engine/runtime/state.h"
#include "screens/director/director.h"
#include "screens/packs/packs.h"
#include "ui/items/sprite_ui_item.h"

namespace pinloop {
namespace {

constexpr float kLockedAlpha = 0.3f;

struct TileEvents {
    Event<SpriteUIItem&, bool> onClickWidget;
};

}  // namespace

void PackageWidget::Describe(TypeInfo& type) { type.Method("OnClick", &PackageWidget::OnClick); }

// One event serves all tiles, so a listener tells them apart by the button it receives.
Event<SpriteUIItem&, bool>& PackageWidget::onClickWidget() { return State<TileEvents>().onClickWidget; }

void PackageWidget::Init(int idx, const std::string& packName, const std::string& process, bool clear,
                         bool islock) {
    constellationSpr->SetPicture(PackPicture(idx));
    txtTitle->SetText(packName);
    txtInfo->SetText(process);
    sprMedal->SetActive(clear);
    Init(islock);

    const float alpha = islock ? kLockedAlpha : 1;
    constellationSpr->color = txtTitle->color = Colors::kWhite.WithAlpha(alpha);
    txtInfo->color = GREEN_COLOR.WithAlpha(alpha);
}

void PackageWidget::Init(bool islock) {
    islock_ = islock;
    btnSprite->SetPicture(sprites[islock ? kLocked : kOpen]);
    // Scale 0 makes the curtain vanish while its object stays active.
    sprCurtain->SetLocalScale(Vec3(islock ? 1 : 0));
}

void PackageWidget::ShowAllClear() {
    EnableClearBadge(true);
    btnSprite->SetPicture(sprites[kAllClear]);
}

void PackageWidget::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    onClickWidget().Raise(item, islock_);
}

}  // namespace pinloop
