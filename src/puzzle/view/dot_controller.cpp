/*
 * Builds a pin from a touch collider, a spot and children for the nail, flag and text, then runs
 * its waves and flag. SetFlag starts a routine that drops the flag in and then watches onSetFlag_
 * frame by frame. DismissFlag clears that field, upon which the routine fades the flag out,
 * whereas HideFlag stops the routine and hides the flag at once.
 */
#include "puzzle/view/dot_controller.h"

#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "puzzle/view/circle_wave_control.h"
#include "puzzle/view/depths.h"
#include "puzzle/view/grid.h"
#include "puzzle/view/parts.h"
#include "puzzle/view/rope_control.h"

namespace pinloop {
namespace {

constexpr float kTouchRadius = Grid::kCellSize / 2;
// Small enough to hide under the nail.
constexpr Vec2 kSpotSize{0.25f, 0.25f};
constexpr float kFlagHeight = 1;

}  // namespace

void DotController::Build(SceneObject& object) {
    object.AddComponent<SphereCollider>(kTouchRadius);
    auto& dot = object.AddComponent<DotController>();
    dot.spot_ = object.AddComponent<Sprite>("ui/circle");
    dot.spot_->SetSize(kSpotSize);
    dot.nailRenderer = object.AddChild("nail", {0, 0, DotDepth::kNail}).AddComponent<Sprite>("board/pin");
    dot.flag = object.AddChild("flag").AddComponent<Sprite>("board/flag");
    dot.txt = object.AddChild("txt", {0, 0, DotDepth::kText}).AddComponent<TextMesh>();
    // Comes last because it needs the flag child to be set.
    dot.HideFlag();
}

void DotController::Describe(TypeInfo& type) {
    type.Property("X", &DotController::X).Property("Y", &DotController::Y);
}

void DotController::Init(Cell cell) {
    cell_ = cell;
    object().SetName(CellName(cell));
}

std::string DotController::ToString() const {
    // Ropes are spawned as children of their start dot, so a trailing rope is counted as well.
    return CellName(cell_) + ".." + std::to_string(object().GetComponentsInChildren<RopeControl>().size());
}

void DotController::OnSelect(Color color) {
    GenCircle(color);
    SetColor(color);
}

void DotController::SetColor(Color color) { spot_->color = color; }

void DotController::GenCircle(Color color) {
    // Only the refusal colour is held back. Any other colour adds a wave, and lastWave_ then
    // refers to the newest one.
    if (lastWave_ && color == kRefusalColor) return;
    lastWave_ = Spawn<CircleWaveControl>(CircleWaveControl::kTemplate, object(), {0, 0, DotDepth::kWave});
    lastWave_->Active(color);
}

void DotController::SetFlag() {
    onSetFlag_ = true;
    // Without this, a second call would leave two routines writing the same alpha and position.
    flagRoutine_.Stop();
    flagRoutine_ = StartRoutine(CoShowFlag());
}

void DotController::HideFlag() {
    flagRoutine_.Stop();
    flag->object().SetActive(false);
}

Routine DotController::CoShowFlag() {
    flag->color.a = 0;
    flag->object().SetActive(true);
    while (flag->color.a < 1) {
        // The clamp makes alpha end at exactly 1, which ends the loop.
        flag->color.a = Clamp01(flag->color.a + Time::DeltaTime());
        // At alpha 0.25 there is 0.75 left, so the flag hangs at 1.75 and comes to rest at 1.
        const float leftToDrop = 1 - flag->color.a;
        flag->transform().SetLocalPosition({0, kFlagHeight + leftToDrop, DotDepth::kFlag});
        co_await NextFrame{};
    }
    while (onSetFlag_) co_await NextFrame{};
    // A flag dismissed while still dropping lands first and fades only from here.
    while (flag->color.a > 0) {
        flag->color.a = Clamp01(flag->color.a - Time::DeltaTime());
        co_await NextFrame{};
    }
    flag->object().SetActive(false);
}

}  // namespace pinloop
