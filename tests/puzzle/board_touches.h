// Plays on a board by real touches, as a player does. The screen that hosts it must be passing them on.
#pragma once

#include "puzzle/board/board.h"
#include "support/test_game.h"

namespace pinloop {

inline Vec2 ScreenPointOfCell(const Board& board, Cell cell) {
    return board.cam().WorldToScreenPoint(board.transform().TransformPoint(board.view().grid().GetPos(cell)));
}

// Presses on the first cell, slides to each of the others in `framesPerMove` frames, and lets go.
inline void DrawPath(TestGame& game, const Board& board, const Path& path, int framesPerMove = 1) {
    Vec2 finger = ScreenPointOfCell(board, path.at(0));
    game.Press(finger);
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = std::exchange(finger, ScreenPointOfCell(board, path[i]));
        for (int frame = 1; frame <= framesPerMove; ++frame) {
            game.MoveTo(Lerp(from, finger, static_cast<float>(frame) / static_cast<float>(framesPerMove)));
        }
    }
    game.Release();
}

// Clears the level along its own answer.
inline void DrawAnswer(TestGame& game, const Board& board, int framesPerMove = 1) {
    DrawPath(game, board, Path(board.figure().answer()), framesPerMove);
}

}  // namespace pinloop
