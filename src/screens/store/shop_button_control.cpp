#include "screens/store/shop_button_control.h"

#include <utility>

#include "engine/runtime/time.h"
#include "screens/director/director.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

// The timer counts down from the period, and the button wobbles for the first seconds of it.
constexpr float kWobblePeriod = 60.5f;
constexpr float kWobbleSeconds = 1.75f;
constexpr float kWobbleDegrees = 22.5f;
constexpr float kWobbleStartPhase = -0.25f;
constexpr Color kTagColor = Color::Hex(0x7a3208);

float WobbleAngle(float seconds) {
    return Lerp(-kWobbleDegrees, kWobbleDegrees, PingPong(seconds + kWobbleStartPhase, 1));
}

}  // namespace

void ShopButtonControl::Awake() {
    Director::onInvalidateShopLabel().Add(this, &ShopButtonControl::OnInvalidateShopLabel);
    OnInvalidateShopLabel(false);
}

void ShopButtonControl::OnEnable() {
    lastUpdate_ = Time::GameTime();
    WakeForNextWobble();
}

void ShopButtonControl::OnInvalidateShopLabel(bool free) {
    txtLabel->SetText(free ? "FREE" : "SHOP");
    onFree_ = free;
    actionTick_ = kWobblePeriod;
    WakeForNextWobble();
}

// A still game sleeps through frames, and its next frame's delta leaves the sleep out: the count reads the
// game clock, and a delayed call wakes the game when the next wobble is due.
void ShopButtonControl::WakeForNextWobble() {
    wake_.Stop();
    wake_ = CallAfter(actionTick_, [] {});
}

void ShopButtonControl::Update() {
    const double now = Time::GameTime();
    actionTick_ -= static_cast<float>(now - std::exchange(lastUpdate_, now));
    if (actionTick_ < 0) {
        actionTick_ = kWobblePeriod;
        WakeForNextWobble();
    }
    const float elapsed = kWobblePeriod - actionTick_;
    const float angle = onFree_ && elapsed < kWobbleSeconds ? WobbleAngle(elapsed) : 0;
    if (angle != transform().localEulerAngles().z) transform().SetLocalAngle(angle);
}

SceneObject& AddShopButton(SceneObject& parent, Vec3 at) {
    SceneObject& button =
        AddRoundButton(parent, "btnShop", at, {.icon = "icons/shop", .face = RoundButtonLook::kAccent});
    button.Find("icon")->transform().SetLocalPosition({0, 0.14f, 0});

    // At half scale, because the tag is lower than its picture's corners.
    Sprite& tag = AddBox(button, "tag", "ui/rounded", {0, -0.62f, 0}, {2.8f, 1});
    tag.transform().SetLocalScale(Vec3(0.5f));
    tag.color = kTagColor;
    button.AddComponent<ShopButtonControl>().txtLabel =
        AddLabel(button, "txtLabel", "", {0, -0.62f, 0}, {.size = 0.36f});
    return button;
}

}  // namespace pinloop
