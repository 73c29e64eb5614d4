// The one place where the level editor takes over from the board.
#pragma once

#include <optional>

#include "puzzle/level/level.h"

namespace pinloop {

class Board;

enum class EditorRole {
    // The level is drawn where its file puts it, and the editor handles the touches.
    Editing,
    // The level is played by the rules, but the player's progress is left alone.
    PlayTest,
};

class BoardEditor {
public:
    virtual ~BoardEditor() = default;

    // In both roles, in place of the shipped level. With nothing, the board is left empty.
    virtual std::optional<Level> ReadLevel(const Board& board) = 0;

    // Editing. After each load the board shows the figure, which may be empty, without a stroke.
    virtual void OnLevelDrawn(Board& board) = 0;
    virtual void OnDownButton(Board& board, Vec2 screenPos) = 0;
    virtual void OnHoldButton(Board& board, Vec2 screenPos) = 0;
    virtual void OnUpButton(Board& board, Vec2 screenPos) = 0;

    // Play test: the clear popup has closed.
    virtual void OnPlayTestCleared() = 0;
};

}  // namespace pinloop
