// The level screen: a slot for each level of the selected pack.
#pragma once

#include <array>

#include "engine/render/text_mesh.h"
#include "puzzle/screen_names.h"
#include "screens/packs/packs.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class LevelWidget;
class SpriteScrollableArea;
class SpriteUIItem;

class LevelSceneHandler final : public Component, public IGameScene {
public:
    static constexpr const char* kName = screen_name::kLevel;
    static constexpr const char* kSlotTemplate = "obj/LevelSlot";
    static constexpr int SIZE_X = 5, SIZE_Y = 6, LEVEL_COUNT = SIZE_X * SIZE_Y;
    static_assert(LEVEL_COUNT == kLevelsPerPack);

    static void Describe(TypeInfo& type);
    // Null until the screen has woken.
    static LevelSceneHandler* Instance();

    void InvalidateCoin();
    void CalculateScroll();

    // The background of an ordinary slot, and that of the level that is next to be cleared.
    std::array<PictureRef, 2> sprite;
    Ref<TextMesh> txtPackName;
    Ref<TextMesh> txtCoin;
    Ref<SpriteScrollableArea> area;
    // The parent of the slots.
    Ref<Transform> zoneTr;

private:
    void Awake() override;

    void DoDataExchange() override {}
    void OnEnterScene(const Any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);
    void OnClickWidget(LevelWidget& widget, bool open);

    void CreateSlots();

    std::vector<Ref<LevelWidget>> levelWidgets_;
};

}  // namespace pinloop
