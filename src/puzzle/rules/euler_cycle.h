// Finds a walk that uses every edge of a graph once, by Hierholzer's algorithm.
#pragma once

#include <string>
#include <vector>

namespace pinloop {

// Where no such walk starts at the vertex, the result covers what can be reached but need not be a walk.
class EulerCycle final {
public:
    // Entry u lists the vertices that u has an edge to. An undirected graph lists an edge at both its ends.
    using Graph = std::vector<std::vector<int>>;
    using Walk = std::vector<int>;

    EulerCycle(const Graph& paths, int start) : walk_(eulerCycleUndirected(paths, start)) {}

    const Walk& GetArray() const { return walk_; }
    // "0,2,1".
    std::string ToString() const;

    // In an undirected graph, parallel edges count as one.
    static Walk eulerCycleUndirected(const Graph& graph, int start);
    static Walk eulerCycleDirected(const Graph& graph, int start);
    // The same walks, found without recursion.
    static Walk eulerCycleUndirected2(const Graph& graph, int start);
    static Walk eulerCycleDirected2(const Graph& graph, int start);

private:
    Walk walk_;
};

}  // namespace pinloop
