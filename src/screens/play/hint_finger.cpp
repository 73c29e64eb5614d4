/*
 * Leads a hand along the first hint dots with a trail behind it. `Play` starts the routine afresh,
 * and `Stop` cuts it short and hides the hand.
 */
#include "screens/play/hint_finger.h"

#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"
#include "puzzle/board/board.h"

namespace pinloop {
namespace {

constexpr size_t kShownDots = 6, kNumberedDots = 3;
constexpr float kMovesPerSecond = 2;
constexpr float kRestSeconds = 0.5f;
// From a dot to where the hand is when its tip touches it.
constexpr Vec2 kHandOffset{0.3f, -1};
constexpr float kHandZ = -10;

}  // namespace

HintFinger::HintFinger(Board& board, Sprite& finger, TrailRenderer& trail)
    : board_(board), finger_(finger), trailRenderer_(trail) {}

// The routine reads the first point of its route, so it must not start without hints.
void HintFinger::Play() {
    run_.Stop();
    if (!board_->hints().empty()) run_ = StartRoutine(CoHintProcess());
}

void HintFinger::Stop() {
    run_.Stop();
    if (finger_) finger_->object().SetActive(false);
}

Routine HintFinger::CoHintProcess() {
    const std::vector<Vec3> route = Route();
    finger_->transform().SetLocalPosition(route.front());
    finger_->SetEnabled(true);
    finger_->object().SetActive(true);
    // Cleared only after the hand is at its start, or the trail would streak over from the last
    // place.
    trailRenderer_->Clear();

    for (size_t i = 0; i + 1 < route.size(); ++i) {
        for (float t = 0; t < 1;) {
            // Each move takes half a second, whatever its length. Six dots make five moves, so 2.5
            // seconds and then the rest.
            t += kMovesPerSecond * Time::DeltaTime();
            finger_->transform().SetLocalPosition(Lerp(route[i], route[i + 1], t));
            co_await NextFrame{};
        }
    }
    co_await Seconds{kRestSeconds};

    ClearStepTexts();
    // Only the hand's picture goes here. Its object stays active until a touch, because the trail
    // is its child and would vanish with it.
    finger_->SetEnabled(false);
    while (!Input::PointerDown()) co_await NextFrame{};
    finger_->object().SetActive(false);
}

// Copied, because a retry replaces the dots while the hand is on its way.
std::vector<Vec3> HintFinger::Route() const {
    std::vector<Vec3> route;
    for (size_t i = 0; i < std::min(kShownDots, board_->hints().size()); ++i) {
        route.emplace_back(Vec2(board_->hints()[i]->transform().localPosition()) + kHandOffset, kHandZ);
    }
    return route;
}

void HintFinger::ClearStepTexts() const {
    for (size_t i = 0; i < std::min(kNumberedDots, board_->hints().size()); ++i)
        board_->hints()[i]->txt->SetText("");
}

}  // namespace pinloop
