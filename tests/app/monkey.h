// Does to a running game whatever a player, a phone and the services behind it can do, in a seeded order.
#pragma once

#include <random>

#include "support/test_game.h"

namespace pinloop {

class Monkey final {
public:
    struct Habits {
        bool restarts = false;
        bool breaksServices = false;
    };

    Monkey(TestGame& game, int seed, Habits habits);

    // One deed, which it names in the log, and the pause after it.
    void Act();
    // Lifts its fingers and gives back the window. The services stay as they are.
    void LetGo();
    int64_t frames() const { return frames_; }

private:
    struct Deed {
        int weight;
        std::string_view name;
        void (Monkey::*perform)();
    };

    int Below(size_t limit) { return static_cast<int>(dice_() % limit); }
    bool OneIn(size_t times) { return Below(times) == 0; }
    template <class Choices>
    auto AnyOf(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    const Deed& ChooseDeed();
    void Pause();
    Vec2 AnyPoint();
    Vec2 AnyButton();
    Vec2 AnyDot();
    void TapAt(Vec2 point);

    void TapButton() { TapAt(AnyButton()); }
    void SeekRareButton();
    void TapDot() { TapAt(AnyDot()); }
    void TapAnywhere() { TapAt(AnyPoint()); }
    void TapWithinOneFrame();
    void HoldFinger();
    void LiftFinger();
    void Drag();
    void Scribble();
    void DrawSolution();
    void TurnWheel();
    void PressBack() { game_.PressBack(); }
    void Wait();
    void Stall();
    void LeaveAndReturn();
    void ToggleFocus();
    void Resize();
    void ChangeDate();
    void ChangeService();
    void DrawFrames();
    void Restart();

    TestGame& game_;
    std::mt19937 dice_;
    Habits habits_;
    int64_t frames_ = 0;
};

}  // namespace pinloop
