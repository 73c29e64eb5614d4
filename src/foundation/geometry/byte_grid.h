// A rectangle of byte cells. Y grows upwards, and 0 stands for an empty cell.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "foundation/geometry/point.h"

namespace pinloop {

class ByteGrid final {
public:
    ByteGrid(int width, int height, uint8_t fill = 0)
        : width_(std::max(width, 0)),
          height_(std::max(height, 0)),
          cells_(static_cast<size_t>(int64_t{width_} * height_), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(Point p) const { return p.X() >= 0 && p.Y() >= 0 && p.X() < width_ && p.Y() < height_; }
    // Both throw `std::out_of_range` outside the grid.
    uint8_t& At(Point p) { return cells_[IndexOf(p)]; }
    uint8_t At(Point p) const { return cells_[IndexOf(p)]; }

private:
    size_t IndexOf(Point p) const {
        if (!Contains(p)) throw std::out_of_range("The cell " + p.ToString() + " is outside the grid.");
        return static_cast<size_t>(int64_t{p.Y()} * width_ + p.X());
    }

    int width_;
    int height_;
    std::vector<uint8_t> cells_;
};

}  // namespace pinloop
