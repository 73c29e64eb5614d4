/*
 * Draws the gauge as a bar whose end carries a cover and a particle, with a count and a coin.
 * `ShowBefore` and `CoFill` derive the same stretch from the level, so both need the same level
 * for the fill to start where the bar already stands. Changes of the bar go through `SetFill`,
 * which keeps its width and the two riders in step.
 */
#include "screens/clear/milestone_gauge.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

constexpr float kCoverLead = 0.28f;
constexpr float kParticleZ = -10;

struct Stretch {
    float from, to;
};

// A milestone's own level is measured against all the levels up to it, any other against its ten.
Stretch StretchOf(int level) {
    // Level 7 gives 6/10 to 7/10, and level 11 gives 0 to 1/10. The remainder of level 20 would be
    // 0, so it uses its own number and gives 19/20 to 20/20.
    const bool milestone = MilestoneGauge::IsMilestone(level);
    const auto steps = static_cast<float>(milestone ? level : MilestoneGauge::kLevelsPerMilestone);
    const auto step = static_cast<float>(milestone ? level : level % MilestoneGauge::kLevelsPerMilestone);
    return {(step - 1) / steps, step / steps};
}

}  // namespace

void MilestoneGauge::ShowReplay() {
    SetFill(1);
    txtProgress->SetText("Good");
    coin->object().SetActive(false);
    SetGageActive(false);
    particle->SetActive(false);
}

void MilestoneGauge::ShowBefore(int level) {
    const float fill = StretchOf(level).from;
    SetFill(fill);
    SetCount(level - 1, level);
    coin->object().SetActive(true);
    coin->color = Colors::kWhite;
    coin->transform().SetLocalPosition(fromCoin);
    // At levels 1 and 11 the bar is still empty, so the cover has no end to sit on.
    SetGageActive(fill > 0);
    particle->SetActive(false);
}

Routine MilestoneGauge::CoFill(int level) {
    const Stretch stretch = StretchOf(level);
    SetGageActive(true);
    particle->SetActive(true);
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() * PROGRESS_SPEED;
        SetFill(Lerp(stretch.from, stretch.to, t));
        co_await NextFrame{};
    }
    SetCount(level, level);
    SetGageActive(!IsMilestone(level));
}

Routine MilestoneGauge::CoLiftCoin() {
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime();
        coin->transform().SetLocalPosition(Lerp(fromCoin, toCoin, t));
        coin->color.a = Clamp01(1 - t);
        co_await NextFrame{};
    }
}

void MilestoneGauge::SetGageActive(bool active) { guageCover->SetActive(active); }

void MilestoneGauge::SetFill(float fraction) {
    progress->SetDimensions({fraction * PROGRESS_MAX_WIDTH, PROGRESS_HEIGHT});
    const float end = Lerp(fromTr->localPosition().x, toTr->localPosition().x, fraction);
    guageCover->transform().SetLocalPosition({end + kCoverLead, guageCoverOffset.y, guageCoverOffset.z});
    particle->transform().SetLocalPosition({end, toTr->localPosition().y, kParticleZ});
}

void MilestoneGauge::SetCount(int cleared, int level) {
    // Rounds up to a multiple of ten: 7 gives 10, 10 stays 10, and 11 gives 20.
    const int milestone = (level + kLevelsPerMilestone - 1) / kLevelsPerMilestone * kLevelsPerMilestone;
    txtProgress->SetText(fmt::format("{}/{}", cleared, milestone));
}

}  // namespace pinloop
