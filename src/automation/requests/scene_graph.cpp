#include "automation/requests/scene_graph.h"

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/diagnostics/json_error.h"

namespace pinloop {
namespace {

SceneGraph Read(const Json& json) {
    using Names = std::vector<std::string>;
    SceneGraph graph;
    for (const Json& entry : json.at("uScenes").get_ref<const Json::array_t&>()) {
        graph.uScenes.push_back(
            {entry.at("name"), entry.value("scenes", Names()), entry.value("popups", Names())});
    }
    return graph;
}

}  // namespace

std::optional<SceneGraph> SceneGraph::Get() {
    const std::optional<std::string> text = Resources::LoadText("SceneGraph");
    if (!text) {
        Debugger::LogError("SceneGraph.txt is not exist");
        return std::nullopt;
    }
    std::string error;
    try {
        if (const std::optional<Json> json = ParseJson(*text, &error)) return Read(*json);
    } catch (const Json::exception& wrongShape) {
        error = wrongShape.what();
    }
    LogJsonError("SceneGraph", error);
    return std::nullopt;
}

std::string SceneGraph::ToJson() const {
    Json entries = Json::array();
    for (const Entry& entry : uScenes) {
        entries.push_back({{"name", entry.name}, {"scenes", entry.scenes}, {"popups", entry.popups}});
    }
    return JsonText({{"uScenes", entries}});
}

}  // namespace pinloop
