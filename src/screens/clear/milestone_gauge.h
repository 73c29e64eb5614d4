// The clear popup's gauge, which fills towards the coin that every tenth level pays.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

class Sprite;
class TextMesh;

// Levels are counted from 1, and positions are those in the gauge's object.
class MilestoneGauge final : public Component {
public:
    static constexpr int kLevelsPerMilestone = 10;
    static constexpr float PROGRESS_SPEED = 3;
    // Picture pixels.
    static constexpr float PROGRESS_MAX_WIDTH = 512, PROGRESS_HEIGHT = 53;
    static constexpr Vec3 guageCoverOffset{8.07f, 0.468f, -5};
    static constexpr Vec3 fromCoin{9.155f, 0.48f, -23.4f}, toCoin{9.155f, 1.63f, -23.4f};

    static bool IsMilestone(int level) { return level % kLevelsPerMilestone == 0; }

    // Full and without a coin, for a level that was cleared before.
    void ShowReplay();
    // As it stood before the level was cleared.
    void ShowBefore(int level);
    Routine CoFill(int level);
    Routine CoLiftCoin();

    Ref<Sprite> progress;
    Ref<TextMesh> txtProgress;
    Ref<Sprite> coin;
    // Both ride at the end of the fill.
    Ref<SceneObject> guageCover, particle;
    // The gauge's two ends.
    Ref<Transform> fromTr, toTr;

private:
    void SetGageActive(bool active);
    void SetFill(float fraction);
    void SetCount(int cleared, int level);
};

}  // namespace pinloop
