// Builds the level editor's screen.
#pragma once

namespace pinloop {

void AddEditorScene();

}  // namespace pinloop
