/*
 * Plays a popup's opening and closing as tween sequences that share the component's instance id,
 * so that starting one ends the other. A direction is first turned into a travel vector sized by
 * the camera's view; without a direction the sequence holds no move but still completes. Opening
 * also checks that the panel has really arrived before it reports, and the routines wait on these
 * same sequences.
 */
#include "ui/popups/popup_animation.h"

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "foundation/tasks/task_manager.h"

namespace pinloop {
namespace {

constexpr float kAmplitude = 0.8f;
// The period of an elastic ease, per second of the move.
constexpr float kShowPeriod = 0.625f;
// Longer than the move itself: a close of 0.3 seconds has a period of 0.4875.
constexpr float kClosePeriod = 1 + kShowPeriod;
// As a share of the view's diagonal.
constexpr float kArrivalTolerance = 0.1f;
constexpr int kLateArrivalFrames = 2;

// In the order of `DIRECTION`, from `UP` on.
constexpr std::array<Vec2, 4> kHeadings{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

}  // namespace

void PopupAnimation::Awake() { originalPos_ = target->transform().localPosition(); }

void PopupAnimation::OnCopied(const CopyMap& copies) {
    copies.Relink(cam);
    copies.Relink(target);
    copies.Relink(bg);
}

Routine PopupAnimation::CoShowAnimation() {
    // Shared, because the report can come after this routine has ended and its locals are gone.
    const auto arrived = std::make_shared<bool>(false);
    const Tween move = AnimateShow([arrived] { *arrived = true; });
    co_await move;
    // Bounded, because a move that was killed never reports.
    for (int frame = 0; frame < kLateArrivalFrames && !*arrived; ++frame) co_await NextFrame{};
}

Routine PopupAnimation::CoHideAnimation() {
    const Tween move = AnimateClose();
    co_await move;
}

Tween PopupAnimation::AnimateShow(Action onComplete) {
    if (bg) bg->SetActive(true);
    const Sequence move = ReplaceMove();
    Transform& panel = target->transform();
    // A replaced move may have left the panel midway, and the move below ends where the panel
    // stands now. In a view 10 high, `UP` starts it at y -10.
    panel.SetLocalPosition(originalPos_);
    if (const std::optional<Vec3> travel = Travel(showDirection)) {
        move.Append(Tweens::LocalMove(panel, -*travel, showDuration)
                        .SetEase(showEase, kAmplitude, showDuration * kShowPeriod)
                        .From());
    }
    return move.AppendCallback([this, onComplete = std::move(onComplete)] { ReportArrival(onComplete); });
}

Tween PopupAnimation::AnimateClose(Action onComplete) {
    if (bg) bg->SetActive(false);
    const Sequence move = ReplaceMove();
    if (const std::optional<Vec3> travel = Travel(closeDirection)) {
        move.Append(Tweens::LocalMove(target->transform(), *travel, closeDuration)
                        .SetEase(closeEase, kAmplitude, closeDuration * kClosePeriod));
    }
    return move.OnComplete(std::move(onComplete));
}

Sequence PopupAnimation::ReplaceMove() {
    // This must come before the new sequence takes the id, or the new one would be killed as well.
    Tweens::Kill(TweenId(instanceId()));
    Sequence move(this);
    move.SetId(instanceId());
    return move;
}

// Read for each move, because the window can be resized.
Vec2 PopupAnimation::screenSize() const { return cam->screenExtents().size(); }

std::optional<Vec3> PopupAnimation::Travel(DIRECTION direction) const {
    if (direction == DIRECTION::NONE) return std::nullopt;
    if (direction == DIRECTION::RANDOM) {
        const int pick = Random::Range(0, static_cast<int>(kHeadings.size()));
        // A random heading is scaled along each axis: in a view of 20 by 10, a sideways one
        // travels 20.
        return Vec3(kHeadings.at(static_cast<size_t>(pick)) * screenSize(), 0);
    }
    // A chosen direction travels the view's height, also sideways.
    return Vec3(kHeadings.at(static_cast<size_t>(direction) - 1) * screenSize().y, 0);
}

void PopupAnimation::ReportArrival(const Action& onComplete) {
    const float miss = glm::distance(target->transform().localPosition(), originalPos_);
    // A view of 3 by 4 has a diagonal of 5, so a miss above 0.5 counts as late.
    const bool late = miss > kArrivalTolerance * glm::length(screenSize());
    if (late) Log::Info("FIXME : PopupAnimation Wait 2 frame");
    if (onComplete) TaskManager::DoNextFrame(Guarded(this, onComplete), late ? kLateArrivalFrames : 0);
}

}  // namespace pinloop
