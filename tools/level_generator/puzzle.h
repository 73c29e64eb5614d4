// Turns a figure into a puzzle: double ropes, an answer, and arrows that agree with the answer.
#pragma once

#include <set>

#include "dice.h"
#include "figure.h"

namespace pinloop {

struct Puzzle {
    Figure figure;
    Polyline answer;
    // Each may be crossed only the way the answer crosses it.
    std::set<Segment> oneWays;
};

// Doubles about `doubles` ropes (more if the figure cannot be drawn otherwise) and gives about `arrows` of
// the others a direction, both in step with the figure's symmetry. Throws if the figure cannot be a level.
Puzzle MakePuzzle(const Figure& figure, int doubles, int arrows, Dice& dice);

}  // namespace pinloop
