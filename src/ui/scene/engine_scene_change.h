// For the scripts of an engine scene that would otherwise move on by themselves in the middle of a change.
#pragma once

namespace pinloop {

// True from `Scene::ChangeEngineScene` until it has asked for the new scene's screen.
bool IsEngineSceneChanging();

}  // namespace pinloop
