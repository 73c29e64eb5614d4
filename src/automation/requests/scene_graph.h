// The resource "SceneGraph": the game's engine scenes, each with the names of its screens and popups.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pinloop {

struct SceneGraph {
    struct Entry {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> popups;
    };

    // Reads the resource anew. Nothing, after a logged error, when it is missing or malformed.
    static std::optional<SceneGraph> Get();
    std::string ToJson() const;

    std::vector<Entry> uScenes;
};

}  // namespace pinloop
