// The daily-reward popup: one spin of a wheel of coins a day, which pays twice after a video.
#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "puzzle/screen_names.h"
#include "screens/daily_reward/reward_wheel.h"
#include "ui/scene/handlers.h"

namespace pinloop {

class SpriteUIItem;

// The slot is decided when the popup opens. Its coins are saved together with the day's mark as the spin
// starts, so that quitting in mid-spin neither loses them nor buys another spin; the rest is show.
class DailyRewardPopupHandler final : public Component, public IPopupWnd {
public:
    static constexpr const char* kName = screen_name::kDailyRewardPopup;
    // Flights per second.
    static constexpr float THROW_SPEED = 3;

    static void Describe(TypeInfo& type);
    static float QuinticEaseOut(float p);

    Ref<TextMesh> txtCoin;
    // Takes the buttons' place once the wheel turns.
    Ref<TextMesh> txtOutcome;
    Ref<SceneObject> btnSpin;
    Ref<SceneObject> btnSpinX2;
    Ref<SceneObject> btnClose;
    Ref<Transform> wheelTr;
    // By slot.
    std::array<Ref<Sprite>, RewardWheel::kSlots.size()> coins;
    // Where the won coin flies.
    Ref<Transform> targetTr;

private:
    void Awake() override;

    void DoDataExchange() override {}
    void OnEnterPopup(const Any& param) override;
    void OnLeavePopup() override {}
    void OnEscape() override;
    void OnClick(SpriteUIItem& item);

    void PlaceButtons();
    void ResetWheel();
    void OnVideoClosed(bool rewarded);
    Routine CoSpin(bool watchAds);
    Routine CoTurnWheel();
    Routine CoThrowCoin(Vec2 from);
    Routine CoFadeCoin();
    const RewardWheel::Slot& slot() const { return RewardWheel::kSlots[targetIdx_]; }

    std::array<Vec3, RewardWheel::kSlots.size()> initPoses_;
    size_t targetIdx_ = 0;
    bool onSpin_ = false;
};

}  // namespace pinloop
