// The play screen's side of a time attack: its intro, its clock, its coins and its end.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class PlaySceneHandler;
class TextMesh;
enum class TIMEATTACK_RESULT;

class TimeAttackRun final : public Component {
public:
    static constexpr float kStartSeconds = 60;
    static constexpr int kContinueSeconds = 15;
    static constexpr int kLevelsPerCoin = 3;

    explicit TimeAttackRun(PlaySceneHandler& screen);

    void InitTimeAttack();
    // With newly drawn levels.
    void RetryTimeAttack();
    // Opens the result popup.
    void AbandonTimeAttack();
    // The board has loaded the next level.
    void OnClearTimeAttackLevel();
    // Once a frame during a run; true while the clock is held, when the rest of the frame waits too.
    bool Tick();

    // The seconds that are left.
    float timeValue = 0;

    Ref<SceneObject> timeAttackUIObj;
    Ref<TextMesh> txtTime, txtTimeAttackLevel;

private:
    bool IsClockHeld() const;
    void SetClock(float seconds);
    void ShowPosition();
    void OnResult(TIMEATTACK_RESULT result);
    void FlyStarTo(const TextMesh& label, float offsetX, Action onArrival);
    void GainCoin();
    void GainTime();

    Ref<PlaySceneHandler> screen_;
};

}  // namespace pinloop
