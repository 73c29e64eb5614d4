// The line that the player has drawn on a figure, and every rule about where it may go next.
#pragma once

#include "puzzle/rules/figure.h"

namespace pinloop {

class Stroke final {
public:
    Stroke() = default;
    explicit Stroke(Figure figure) : figure_(std::move(figure)) {}

    const Figure& figure() const { return figure_; }
    // The dots drawn through, in order, repeats included.
    const Path& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    size_t moveCount() const { return empty() ? 0 : path_.size() - 1; }
    Move move(size_t index) const { return {path_[index], path_[index + 1]}; }

    int TimesMade(const Move& made) const;
    // In either direction.
    int TimesCrossed(const Move& segment) const { return TimesMade(segment) + TimesMade(segment.Reversed()); }

    // A stroke starts anywhere, and goes on only from its last dot.
    bool CanDrawFrom(Cell dot) const { return empty() || dot == path_.back(); }
    bool CanConnect(const Move& next) const;
    bool IsAtDeadEnd() const;
    bool IsAllLineConnected() const;

    // Queries that no rule needs.

    // Going to that dot would lead straight back over a plain segment.
    bool IsComback(Cell to) const;
    // The crossings between the last dot and that one.
    int CheckOverDualInput(Cell target) const { return empty() ? 0 : TimesCrossed({path_.back(), target}); }
    // The segment has been crossed: in either direction, or with `dualcheck` in the given one.
    bool CheckBothConnect(const Move& segment, bool dualcheck) const;
    // The ropes that start at the dot are one fewer than the crossings that its segments ask for.
    bool ConnectedNear(Cell dot) const;

    // Asks no rule: that is the caller's part.
    void Append(Cell dot) { path_.push_back(dot); }
    // A stroke needs two dots, so undoing the first move leaves nothing.
    void Undo();
    void SetPath(Path path) { path_ = std::move(path); }

private:
    Figure figure_;
    Path path_;
};

}  // namespace pinloop
