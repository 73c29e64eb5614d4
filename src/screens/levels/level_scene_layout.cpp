/*
 * Builds the level screen's fixed parts, and separately the slot that serves as a template.
 * AddLevelScene leaves an empty "zone" in the scroll area, which the handler fills with slots at
 * run time; BuildLevelSlot gives each slot its pictures and stores them in the LevelWidget.
 */
#include "screens/levels/level_scene_layout.h"

#include "engine/data/resources.h"
#include "screens/levels/level_scene_handler.h"
#include "screens/levels/level_widget.h"
#include "screens/menu/menu_widgets.h"
#include "ui/layout/member.h"

namespace pinloop {
namespace {

constexpr Vec2 kListTop{0, 8.1f};
// The columns run from x = -4.25 to 4.15 with their middle at -0.05, so the 0.05 here centres
// them.
constexpr Vec2 kGridOrigin{0.05f, -1.6f};

}  // namespace

void AddLevelScene() {
    auto& screen = Member::Add<LevelSceneHandler>(LevelSceneHandler::kName);
    const TopBarParts bar = AddTopBar(screen.object(), {});
    screen.txtPackName = bar.title;
    screen.txtCoin = bar.txtCoin;
    screen.sprite = {Resources::LoadPicture("ui/tile_open"), Resources::LoadPicture("ui/tile_next")};
    screen.area = AddScrollArea(screen.object(), kListTop,
                                Rect::FromSize(look::kViewSize, Pivot::kTop).Moved(kListTop));
    // Subtracting the top of the list lets kGridOrigin be given in the screen's coordinates: 8.1 -
    // 9.7 = -1.6.
    screen.zoneTr = screen.area->contentContainer->AddChild("zone", {kGridOrigin - kListTop, 0}).transform();
}

void BuildLevelSlot(SceneObject& slot) {
    auto& widget = slot.AddComponent<LevelWidget>();
    // Behind the neighbouring slots too.
    Sprite& glow = AddPicture(slot, "glow", "ui/glow", {0, 0, 0.5f}, 4.4f);
    glow.color = look::kGold;
    widget.glowObj = glow.object();

    widget.backBoardSpr = AddPicture(slot, "backBoard", "ui/tile_open", {0, 0, 0});
    // The touch area takes its size from the back board, which therefore has to be added first.
    MakeListButton(slot, widget.backBoardSpr->size(), slot);
    widget.txtLevel = AddLabel(slot, "txtLevel", "", {0, 0.15f, 0}, {.size = 0.85f, .color = Colors::kWhite});
    widget.txtLevel->shadowColor = look::kTextShadow;
    widget.maskLevelSlotObj = AddPicture(slot, "mask", "ui/tile_locked", {0, 0, 0}).object();
    widget.cons = AddPicture(slot, "cons", "signs/aries", {0, 0.1f, 0}, 1.55f);
    widget.cons->color.a = 0.5f;
    widget.imgStarObj = AddPicture(slot, "imgStar", "rewards/star", {0, -0.8f, 0}, 0.7f).object();
    widget.coinObj = AddPicture(slot, "coin", "rewards/coin", {0.65f, 0.85f, 0}, 0.75f).object();
}

}  // namespace pinloop
