/*
 * Runs Hierholzer's algorithm in two forms, one recursive and one with a stack of its own. Solve
 * sets up the supply of edges, hands it to the chosen search and turns the result round. A search
 * follows edges until a vertex has none left and only then lists it, which puts every detour in
 * its right place in the walk.
 */
#include "puzzle/rules/euler_cycle.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

namespace pinloop {
namespace {

using Graph = EulerCycle::Graph;
using Walk = EulerCycle::Walk;

enum class Edges { Directed, Undirected };

// Hands out each edge of a graph once.
class UnusedEdges final {
public:
    // The graph is held by reference, so it must outlive this object.
    UnusedEdges(const Graph& graph, Edges kind) : graph_(graph), kind_(kind), nextEntry_(graph.size()) {}

    // The far end of the next unused edge of the vertex.
    std::optional<int> Take(int vertex) {
        // Throws std::out_of_range for a vertex outside the graph, which also keeps the plain
        // indexing of nextEntry_ in range.
        const std::vector<int>& entries = graph_.at(vertex);
        while (nextEntry_[vertex] < entries.size()) {
            // The cursor moves on even if the entry is then skipped, so no entry is looked at
            // twice.
            const int to = entries[nextEntry_[vertex]++];
            // Both ends list an undirected edge. Seen from either end, 0 and 2 become the pair (0,
            // 2), so the second insert fails and the entry is skipped.
            if (kind_ == Edges::Directed || usedPairs_.insert(std::minmax(vertex, to)).second) return to;
        }
        return std::nullopt;
    }

private:
    const Graph& graph_;
    Edges kind_;
    std::vector<size_t> nextEntry_;
    std::set<std::pair<int, int>> usedPairs_;
};

// Both searches list each vertex when it has no edge left, which gives the walk backwards.
void SearchByRecursion(UnusedEdges& edges, int vertex, Walk& finished) {
    while (const std::optional<int> next = edges.Take(vertex)) SearchByRecursion(edges, *next, finished);
    finished.push_back(vertex);
}

void SearchByStack(UnusedEdges& edges, int start, Walk& finished) {
    std::vector<int> stack{start};
    // The vector stands in for the call stack, so a long walk does not deepen the recursion.
    while (!stack.empty()) {
        if (const std::optional<int> next = edges.Take(stack.back())) {
            stack.push_back(*next);
        } else {
            finished.push_back(stack.back());
            stack.pop_back();
        }
    }
}

Walk Solve(const Graph& graph, int start, Edges kind, void (*search)(UnusedEdges&, int, Walk&)) {
    UnusedEdges edges(graph, kind);
    Walk walk;
    search(edges, start, walk);
    // For a triangle walked 0, 1, 2, 0 the search lists 0, 2, 1, 0.
    std::ranges::reverse(walk);
    return walk;
}

}  // namespace

std::string EulerCycle::ToString() const { return fmt::to_string(fmt::join(walk_, ",")); }

Walk EulerCycle::eulerCycleUndirected(const Graph& graph, int start) {
    return Solve(graph, start, Edges::Undirected, SearchByRecursion);
}

Walk EulerCycle::eulerCycleDirected(const Graph& graph, int start) {
    return Solve(graph, start, Edges::Directed, SearchByRecursion);
}

Walk EulerCycle::eulerCycleUndirected2(const Graph& graph, int start) {
    return Solve(graph, start, Edges::Undirected, SearchByStack);
}

Walk EulerCycle::eulerCycleDirected2(const Graph& graph, int start) {
    return Solve(graph, start, Edges::Directed, SearchByStack);
}

}  // namespace pinloop
