/*
 * Draws one slot from the cleared-level count of the selected pack and passes its taps on as an
 * event. OnClick raises the open flag that Init stored, so Init has to run before taps count. The
 * event lives in State rather than in a slot, so one subscriber hears them all.
 */
#include "screens/levels/level_widget.h"

#include "engine/runtime/state.h"
#include "puzzle/data/data_container.h"
#include "puzzle/flow/selection.h"
#include "screens/levels/level_scene_handler.h"

namespace pinloop {
namespace {

// The first clear of every tenth level pays a coin.
constexpr int kCoinInterval = 10;

struct SlotEvents {
    Event<LevelWidget&, bool> onClickWidget;
};

}  // namespace

void LevelWidget::Describe(TypeInfo& type) {
    type.Method("OnClick", &LevelWidget::OnClick).Property("Level", &LevelWidget::Level);
}

Event<LevelWidget&, bool>& LevelWidget::onClickWidget() { return State<SlotEvents>().onClickWidget; }

void LevelWidget::Init(int level, bool open) {
    level_ = level;
    open_ = open;
    const int pack = Selection::Get().selectPackageIdx;
    const int nextLevel = ClearedLevels(pack) + 1;

    // Levels count from 1 here and from 0 in the data, so slot 20 looks up index 19. A level that
    // is not found shows no star.
    Data::Level2* data = Root::FindLevel(pack, level - 1);
    imgStarObj->SetActive(data && data->record().perfect);
    backBoardSpr->SetPicture(LevelSceneHandler::Instance()->sprite[level == nextLevel ? 1 : 0]);
    glowObj->SetActive(level == nextLevel);
    // With 19 levels cleared, slots 20 and 30 show the coin, but slot 10 no longer does.
    coinObj->SetActive(level >= nextLevel && level % kCoinInterval == 0);

    maskLevelSlotObj->SetActive(!open);
    cons->SetPicture(PackPicture(pack));
    cons->object().SetActive(!open && cons->picture());
    txtLevel->SetText(open ? std::to_string(level) : "");
}

}  // namespace pinloop
