// Puts a board on a screen.
#pragma once

#include "puzzle/board/board.h"

namespace pinloop {

// Adds the child "Board", placed so that a figure appears in the middle of `screen`. It draws between z -9
// and z 3, and catches touches at z 4, so buttons belong in front of that and the sky behind it.
// At a dead end a finger points at `undoButton`, whose child it is; there is none without the button.
Board& BuildBoard(SceneObject& screen, Camera& camera, SceneObject* undoButton = nullptr);

}  // namespace pinloop
