// The real game on the data folder given, which prints a line when its first screen has been drawn, and
// quits.

#include <cstdio>

#include "app/game.h"
#include "engine/backend/desktop_backend.h"
#include "engine/runtime/engine.h"
#include "ui/scene/scene.h"

int main(int argc, char** argv) {
    using namespace pinloop;
    if (argc != 2) return 2;
    Engine engine({.dataFolder = argv[1], .resourceFolders = EngineConfig::ResourcesBesideProgram()},
                  MakeDesktopBackend({.title = "Pinloop", .icon = "brand/icon", .size = Vec2i(540, 960)}));
    StartGame();
    // The loop ends after the frame in which it is told to.
    Scene::onSceneEntered().Add(Owner::Nobody(), Application::Quit);
    engine.Run();
    std::fputs("first frame\n", stderr);
}
