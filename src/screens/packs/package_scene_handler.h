// The pack screen: a tile for each pack, and the way into a time attack.
#pragma once

#include <array>

#include "engine/render/text_mesh.h"
#include "puzzle/flow/popup_param.h"
#include "puzzle/flow/selection.h"
#include "puzzle/screen_names.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class ButtonScaler;
class PackageWidget;
class SpriteScrollableArea;
class SpriteUIItem;

// What is chosen here, and the packs' names, are kept in `Selection`.
class PackageSceneHandler final : public Component, public IGameScene {
public:
    static constexpr const char* kName = screen_name::kPackage;
    static constexpr int COST_UNLOCK_TIME_ATTACK = 30;
    // A touch that travels this many world units is no tap.
    static constexpr float DRAG_DIST = 0.6f;

    static void Describe(TypeInfo& type);
    // Null until the screen has woken.
    static PackageSceneHandler* Instance();

    // Draws a new run and selects it.
    static void ResetTimeAttackInfo();
    // The same, and then enters the play screen. Without levels it enters this one, which says so.
    static void StartTimeAttack();

    void InvalidateCoin();
    void InvalidatePacks();
    void OnClickShopItem(const std::string& itemKeyName);

    // All that leads to a level, and what takes its place when the level data cannot be loaded.
    Ref<SceneObject> choicesObj, noLevelsObj;
    Ref<ButtonScaler> scaler;
    Ref<TextMesh> txtBest;
    Ref<TextMesh> txtCoin;
    Ref<SpriteScrollableArea> area;
    // The packs' pictures, by pack index.
    std::vector<PictureRef> constellationSprs;
    std::vector<Ref<PackageWidget>> packages;
    std::array<Ref<Renderer>, 2> pages;

private:
    void Awake() override;
    void Update() override;

    void DoDataExchange() override {}
    void OnEnterScene(const Any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);

    void OnScroll(SpriteScrollableArea& scrolled);
    void InvalidatePages(float value);
    void OnClickWidget(SpriteUIItem& item, bool islock);
    int IndexOfTile(const SpriteUIItem& item) const;
    void OnTimeAttackLockAnswered(const PopupParam& answer);
    void OnPackLockAnswered(const PopupParam& answer);
    void BuyTimeAttack();

    // Where the last touch came down and, once it has, where it lifted.
    Vec2 firstPosition_{0, 0};
    std::optional<Vec2> lastPosition_;
};

}  // namespace pinloop
