// The part of `ZTTool` that finds the regions of a grid and walks round them.
#include <fmt/format.h>

#include <limits>

#include "engine/runtime/log.h"
#include "foundation/tools/zt_tool.h"

namespace pinloop {
namespace {

constexpr Point kUp{0, 1}, kRight{1, 0}, kDown{0, -1}, kLeft{-1, 0};
constexpr int kEmptyWindow = 0, kFullWindow = 15;

// Which provisional labels have turned out to lie in one region.
class Equivalences final {
public:
    uint8_t NewLabel() {
        // Entry 0 stands for unlabelled cells, so the first label is 1 and the table is full at
        // 256 entries, the last being label 255.
        if (smaller_.size() > std::numeric_limits<uint8_t>::max())
            throw std::overflow_error("The grid needs more than 255 labels.");
        return smaller_.emplace_back(static_cast<uint8_t>(smaller_.size()));
    }

    // Gives the smallest label of the region that they now share.
    uint8_t Link(const std::set<uint8_t>& labels) {
        uint8_t smallest = std::numeric_limits<uint8_t>::max();
        for (const uint8_t label : labels) smallest = std::min(smallest, Smallest(label));
        // Joins whole chains, not just the labels given, by pointing the end of each at the
        // smallest. With 3 already under 1, linking 2 and 3 puts 2 under 1.
        for (const uint8_t label : labels) smaller_[Smallest(label)] = smallest;
        return smallest;
    }

    // The walk ends because each entry is no greater than its own index.
    uint8_t Smallest(uint8_t label) const {
        while (smaller_.at(label) != label) label = smaller_[label];
        return label;
    }

private:
    // For each label a smaller one of its region, or itself.
    std::vector<uint8_t> smaller_{0};
};

std::set<uint8_t> LabelsAround(const ByteGrid& grid, Point cell, std::initializer_list<Point> offsets) {
    std::set<uint8_t> labels;
    for (const Point offset : offsets) labels.insert(ZTTool::Grid(grid, cell + offset));
    // 0 stands for cells outside the grid or without a label, which must not join regions.
    labels.erase(0);
    return labels;
}

// Keeps the region on the left. Where two of its cells meet at a corner, it goes on round the second.
Point StepFrom(int window, Point previousStep) {
    // The window is numbered as in `MarchingSquareVal`. With 3, the two lower cells belong to the
    // region, so walking left keeps them on the left hand.
    switch (window) {
        case 1:
        case 3:
        case 7: return kLeft;
        case 2:
        case 6:
        case 14: return kDown;
        case 4:
        case 12:
        case 13: return kRight;
        // Arriving upwards, the walk had the lower left cell on its left; turning right puts the
        // upper right one there.
        case 5: return previousStep == kUp ? kRight : kLeft;
        case 10: return previousStep == kLeft ? kUp : kDown;
        default: return kUp;
    }
}

void ReportLostContour(int window, Point at, bool atStart) {
    Log::Error(atStart ? fmt::format("CreateBoundMeshFromBlocks initialVal({}) is out of range {}", window,
                                     at.ToString())
                       : fmt::format("CreateBoundMeshFromBlocks MarchingSquareVal for {} is {}",
                                     at.ToString(), window));
}

}  // namespace

ByteGrid ZTTool::CreateBitMapFromBlocks(std::span<const Point> blocks, uint8_t posVal, uint8_t negVal,
                                        int xmax, int ymax) {
    ByteGrid grid(xmax, ymax, negVal);
    for (const Point block : blocks) grid.At(block) = posVal;
    return grid;
}

int ZTTool::ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax,
                                       bool use8Way) {
    Equivalences equivalences;
    std::vector<Point> labelled;
    // Top row first, so that the cells above and to the left already have their labels.
    for (int y = ymax - 1; y >= 0; --y) {
        for (int x = 0; x < xmax; ++x) {
            const Point cell(x, y);
            if (data.At(cell) == 0) continue;
            const auto neighbors = use8Way ? Get5Neighbors(labels, cell) : Get3Neighbors(labels, cell);
            labels.At(cell) = neighbors.empty() ? equivalences.NewLabel() : equivalences.Link(neighbors);
            labelled.push_back(cell);
        }
    }
    uint8_t largest = 0;
    for (const Point cell : labelled) {
        // Needs the finished scan, as later cells can still join labels. The arms of a U start as
        // 1 and 2; its base links them, and this turns the 2s into 1s.
        labels.At(cell) = equivalences.Smallest(labels.At(cell));
        largest = std::max(largest, labels.At(cell));
    }
    return largest;
}

std::set<uint8_t> ZTTool::Get5Neighbors(const ByteGrid& grid, Point cur) {
    return LabelsAround(grid, cur, {kLeft, kUp + kLeft, kUp, kUp + kRight});
}

std::set<uint8_t> ZTTool::Get3Neighbors(const ByteGrid& grid, Point cur) {
    return LabelsAround(grid, cur, {kLeft, kUp});
}

int ZTTool::MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v) {
    // Cells outside count as 0, so a region at the grid's border still has an edge as long as `v`
    // is not 0.
    const auto bit = [&](int dx, int dy, int value) { return Grid(data, x + dx, y + dy) == v ? value : 0; };
    return bit(0, 0, 1) | bit(1, 0, 2) | bit(1, 1, 4) | bit(0, 1, 8);
}

Point ZTTool::FindFirstOccurance(const ByteGrid& grid, uint8_t val) {
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (grid.At({x, y}) == val) return {x, y};
        }
    }
    return {-1, -1};
}

std::optional<std::vector<Point>> ZTTool::CreateEdgePointsForLabel(const ByteGrid& labels, int labelIndex) {
    const auto label = static_cast<uint8_t>(labelIndex);
    const Point first = FindFirstOccurance(labels, label);
    if (first.X() < 0) return std::nullopt;

    // The lowest, leftmost cell has none of its region below it or directly to its left, so it is
    // alone in this window, which gives 4 and a first step to the right. The walk passes such a
    // window once, so coming back to it closes the contour.
    std::vector<Point> contour{first + kDown + kLeft};
    Point step;
    do {
        const Point at = contour.back();
        const int window = MarchingSquareVal(labels, at.X(), at.Y(), label);
        // Neither holds a border to follow, so there is no step that would lead back to the start.
        if (window == kEmptyWindow || window == kFullWindow) {
            ReportLostContour(window, at, contour.size() == 1);
            return std::nullopt;
        }
        step = StepFrom(window, step);
        // A single cell at (0, 0) gives (-1, -1), (0, -1), (0, 0), (-1, 0) and (-1, -1) again.
        contour.push_back(at + step);
    } while (contour.back() != contour.front());
    return contour;
}

void ZTTool::Print(const ByteGrid& board) {
    std::string text;
    // Highest row first, so that up in the grid is up in the log.
    for (int y = board.height() - 1; y >= 0; --y) {
        for (int x = 0; x < board.width(); ++x) text += std::to_string(board.At({x, y}));
        text += '\n';
    }
    Log::Info(text);
}

}  // namespace pinloop
