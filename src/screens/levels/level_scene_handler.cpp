/*
 * Shows the selected pack as a grid of level slots and leads from there to play, to the packs or
 * to the store. The slots are created on the first entry and kept; each entry sets them up again
 * for the pack in Selection. Clicks on slots arrive through an event shared by the widgets,
 * subscribed once in Awake, whereas the store's event is held only between entering and leaving.
 */
#include "screens/levels/level_scene_handler.h"

#include "engine/data/resources.h"
#include "engine/runtime/state.h"
#include "puzzle/flow/selection.h"
#include "screens/director/director.h"
#include "screens/levels/level_widget.h"
#include "screens/packs/package_scene_handler.h"
#include "screens/play/play_scene_handler.h"
#include "screens/store/shopping.h"
#include "screens/store/store_popup_handler.h"
#include "ui/scene/scene.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {
namespace {

constexpr Vec3 kFirstSlot{-4.25f, 7.5f, -1};
constexpr Vec3 kSlotPitch{2.1f, -2.6f, 0};

}  // namespace

void LevelSceneHandler::Describe(TypeInfo& type) {
    IGameScene::Describe(type);
    type.Method("OnClick", &LevelSceneHandler::OnClick)
        .Method("InvalidateCoin", &LevelSceneHandler::InvalidateCoin)
        .Method("CalculateScroll", &LevelSceneHandler::CalculateScroll);
}

LevelSceneHandler* LevelSceneHandler::Instance() { return State<Ref<LevelSceneHandler>>().get(); }

void LevelSceneHandler::Awake() {
    // The first handler to wake stays the instance.
    if (!Instance()) State<Ref<LevelSceneHandler>>() = this;
    LevelWidget::onClickWidget().Add(this, &LevelSceneHandler::OnClickWidget);
}

void LevelSceneHandler::OnEnterScene(const Any&) {
    const int pack = Selection::Get().selectPackageIdx;
    txtPackName->SetText(ShownPackName(pack));
    StorePopupHandler::onChangeItemCount().Add(this, &LevelSceneHandler::InvalidateCoin);

    if (levelWidgets_.empty()) CreateSlots();
    const int cleared = ClearedLevels(pack);
    // The levels already cleared and the one after them get true. With 7 cleared, i runs up to 7,
    // which is level 8; with none cleared only level 1 qualifies.
    for (int i = 0; i < LEVEL_COUNT; ++i) levelWidgets_[i]->Init(i + 1, i <= cleared);

    // Measured only now, when the slots are sure to exist.
    CalculateScroll();
    InvalidateCoin();
    Director::InvalidateShopButtons();
}

void LevelSceneHandler::CreateSlots() {
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        SceneObject& slot = *Resources::Instantiate(kSlotTemplate, &zoneTr->object());
        slot.SetName("level" + std::to_string(i + 1));
        // Fills row by row, five to a row. For i = 7 the column is 2 and the row 1, which gives x
        // = -0.05 and y = 4.9.
        slot.transform().SetLocalPosition(kFirstSlot + kSlotPitch * Vec3(i % SIZE_X, i / SIZE_X, 0));
        levelWidgets_.emplace_back(slot.GetComponent<LevelWidget>());
    }
}

void LevelSceneHandler::CalculateScroll() { area->CalculateContentAndVisibleLength(); }

void LevelSceneHandler::OnLeaveScene() { StorePopupHandler::onChangeItemCount().Remove(this); }

void LevelSceneHandler::OnEscape() { Scene::ChangeTo(PackageSceneHandler::kName); }

void LevelSceneHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    if (item.name() == "btnBack") OnEscape();
    if (item.name() == "btnShop") Scene::ShowPopup(StorePopupHandler::kName);
}

void LevelSceneHandler::OnClickWidget(LevelWidget& widget, bool open) {
    Director::LoadWavFile("click");
    // A slot that is not open still clicks audibly but leads nowhere. The level's number travels
    // as the scene's parameter.
    if (open) Scene::ChangeTo(PlaySceneHandler::kName, widget.Level());
}

void LevelSceneHandler::InvalidateCoin() { ShowCoinCount(*txtCoin); }

}  // namespace pinloop
