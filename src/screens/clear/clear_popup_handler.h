// Celebrates a cleared level above the finished drawing, and pays its coins.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "puzzle/screen_names.h"
#include "screens/scenery/shown_popup.h"

namespace pinloop {

class MilestoneGauge;
class Sprite;
class SpriteUIItem;
class TextMesh;

// It is opened with true for a level's first clear, and closes without a result. A new milestone's coin is
// paid and saved as the popup opens, just after the clear itself, so that closing or quitting early cannot
// lose it; its rise and flight only show it.
class ClearPopupHandler final : public ShownPopup<ClearPopupHandler> {
public:
    static constexpr const char* kName = screen_name::kClearPopup;
    static constexpr int TEN_LEVEL_REWARD = 1;
    // The upper and the lower place of a button.
    static constexpr std::array<Vec3, 2> buttonSeqs{Vec3{-0.07f, -3.23f, -1}, Vec3{-0.07f, -5.72f, -1}};
    static constexpr float kStampScale = 3;

    static void Describe(TypeInfo& type);

    Ref<SceneObject> trophyObj;
    Ref<Sprite> spriteTrophyRendere;
    Ref<Transform> bgShine;
    Ref<Sprite> ribbonSprite;
    Ref<TextMesh> txtRibbon;
    Ref<Sprite> imgPerfect;
    Ref<MilestoneGauge> gauge;
    Ref<SceneObject> btnReward, btnNextObj;
    Ref<TextMesh> txtX2;
    Ref<TextMesh> txtCoin;
    // Where the stars fly to.
    Ref<Transform> targetTr;

private:
    void OnShow(const Any& param) override;
    void OnEscape() override;
    void Update() override;
    void OnClick(SpriteUIItem& item);

    void ShowHonours(bool newClear, bool perfect);
    Routine CoStamp();
    Routine CoFirstClear(int level);
    void OfferButtons();
    void ShowNextButton();
    void HideButtons();

    void PlayRewardVideo();
    void OnRewardVideoClosed(bool rewarded);
    Routine CoCloseSoon();
    void PayMilestone();
    // `onLanded` runs as they land; `then` follows once the labels show them, unless the popup has closed
    // meanwhile.
    void FlyCoins(const Transform& source, int coins, Action onLanded, Action then);
    void InvalidateCoin();

    bool isTenLevel_ = false;
    // Paid, but still on their way to the label.
    int coinsInFlight_ = 0;
    bool onClickReward_ = false;
    RoutineHandle showNext_;
};

}  // namespace pinloop
