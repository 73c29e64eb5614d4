#include "screens/packs/packs.h"

#include "engine/core/text.h"
#include "puzzle/flow/progress.h"
#include "screens/packs/package_scene_handler.h"

namespace pinloop {

std::string ShownPackName(int packIdx) {
    Selection& selection = Selection::Get();
    if (packIdx < 0 || packIdx >= selection.PackCount()) return {};
    // A name is also a store id and an achievement key, so a misspelt one is only corrected for show.
    return ReplaceAll(selection.packNames()[packIdx], "Aires", "Aries");
}

PictureRef PackPicture(int packIdx) {
    const PackageSceneHandler* screen = PackageSceneHandler::Instance();
    if (!screen || packIdx < 0 || packIdx >= std::ssize(screen->constellationSprs)) return nullptr;
    return screen->constellationSprs[packIdx];
}

int ClearedLevels(int packIdx) { return std::clamp(Progress::MostRun(packIdx), 0, kLevelsPerPack); }

}  // namespace pinloop
