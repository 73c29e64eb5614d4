/*
 * Reports on solver walks through a draft and checks the level files of the packs. GetScoring
 * makes a Figure from the draft and a graph from the figure, lets EulerCycle walk from each dot,
 * and compares the steps with the draft. CheckLevels takes its folders from LevelFiles and its
 * file names from the caller, then reads each level and asks FindFault about it. Vertex numbers in
 * the graph and in the walks are indices into the figure's dots, so they hold only for that
 * figure.
 */
#include "puzzle/editor/level_reports.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/runtime/log.h"
#include "puzzle/editor/level_files.h"
#include "puzzle/rules/euler_cycle.h"
#include "puzzle/rules/figure.h"
#include "puzzle/rules/level_check.h"

namespace pinloop {
namespace {

// Names beyond this count, in the order in which the lister gives them, are not checked.
constexpr size_t kCheckedLevelsPerPack = 30;

// A vertex is an index into the figure's dots.
EulerCycle::Graph GraphOf(const Figure& figure) {
    const std::vector<Cell>& dots = figure.dots();
    EulerCycle::Graph graph(dots.size());
    for (int u = 0; u < std::ssize(dots); ++u) {
        for (const Cell& neighbour : figure.GetArounds(dots[u])) {
            const int v = static_cast<int>(std::ranges::find(dots, neighbour) - dots.begin());
            // Each segment turns up from both of its ends. One between dots 0 and 2 is entered in
            // both lists at u = 0 and skipped at u = 2. Every neighbour must itself be among the
            // dots, or v would lie past the end of the graph.
            if (v < u) continue;
            graph[u].push_back(v);
            graph[v].push_back(u);
        }
    }
    return graph;
}

// LevelFiles::Read logs its own failures, so only what FindFault says is logged here.
bool IsSound(const std::string& resource) {
    const std::optional<Level> level = LevelFiles::Read(resource);
    const std::optional<std::string> fault = level ? FindFault(*level) : std::nullopt;
    if (fault) Log::Warning(fmt::format("{}.txt: {}", resource, *fault));
    return level && !fault;
}

}  // namespace

std::string GetScoring(const LevelDraft& draft) {
    const Figure figure(draft.ToLevel());
    const EulerCycle::Graph graph = GraphOf(figure);
    std::string report = "**** solve list ****";
    bool anyStepFits = false;
    for (int start = 0; start < std::ssize(graph); ++start) {
        const EulerCycle::Walk walk = EulerCycle(graph, start).GetArray();
        std::vector<std::string> stops;
        bool everyStepFits = true;
        for (size_t i = 0; i < walk.size(); ++i) {
            const Cell dot = figure.dots()[walk[i]];
            // The last number counts the dot's neighbours: "(3.0, 4.0)(2)" is the dot 3,4 with two
            // of them.
            stops.push_back(fmt::format("({}.0, {}.0)({})", dot.x, dot.y, graph[walk[i]].size()));
            // The first stop has no step leading to it.
            if (i == 0) continue;
            const bool fits = draft.TwoAreNeighboor(figure.dots()[walk[i - 1]], dot);
            anyStepFits |= fits;
            everyStepFits &= fits;
        }
        report += fmt::format("\n{}:{}({})", start, Join(stops, "->"), BoolText(everyStepFits));
    }
    if (!anyStepFits) Log::Error("!!! level has no answer !! ");
    return report;
}

bool CheckLevels(const FileLister& listFiles) {
    bool allSound = true;
    for (const std::string& folder : LevelFiles::PackFolders()) {
        std::vector<std::string> names = listFiles(folder);
        // The minimum keeps a short list from being padded: 12 names would otherwise grow to 30,
        // and the first empty one would end the check as a missing file.
        names.resize(std::min(names.size(), kCheckedLevelsPerPack));
        for (const std::string& name : names) {
            const std::string resource = fmt::format("{}/{}", folder, name);
            if (!LevelFiles::Exists(resource)) {
                Log::Error(resource + "..not located!");
                return false;
            }
            if (IsSound(resource)) continue;
            Log::Error(resource + "..is wrong level");
            allSound = false;
        }
    }
    return allSound;
}

}  // namespace pinloop
