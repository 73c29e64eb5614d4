// The layout of the level screen.
#pragma once

namespace pinloop {

class SceneObject;

void AddLevelScene();
// The template `LevelSceneHandler::kSlotTemplate`.
void BuildLevelSlot(SceneObject& slot);

}  // namespace pinloop
