// The hand that traces the first moves of a level's answer.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pinloop {

class Board;
class Sprite;
class TrailRenderer;

class HintFinger final : public Component {
public:
    // The finger's object is a child of the board.
    HintFinger(Board& board, Sprite& finger, TrailRenderer& trail);

    // From the start of a run until the first touch after its last move.
    bool onActiveHint() const { return !run_.isDone(); }
    void Play();
    void Stop();

private:
    void OnDisable() override { Stop(); }

    Routine CoHintProcess();
    std::vector<Vec3> Route() const;
    void ClearStepTexts() const;

    Ref<Board> board_;
    Ref<Sprite> finger_;
    Ref<TrailRenderer> trailRenderer_;
    RoutineHandle run_;
};

}  // namespace pinloop
