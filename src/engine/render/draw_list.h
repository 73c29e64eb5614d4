// One frame's drawing, ready for a graphics device: triangles in pixels from the top left, in batches.
#pragma once

#include <cstring>
#include <vector>

#include "engine/render/renderer.h"

namespace pinloop {

struct DrawList {
    struct Vertex {
        Vec2 position;
        Color32 color;
        // Fractions of the page from its top left.
        Vec2 uv;
    };

    // One draw call.
    struct Batch {
        int page = 0;
        Blend blend = Blend::Alpha;
        Rect clip;
        size_t firstIndex = 0;
        size_t indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    bool operator==(const DrawList& other) const {
        return size == other.size && pagesRevision == other.pagesRevision && batches == other.batches &&
               indices == other.indices && vertices.size() == other.vertices.size() &&
               (vertices.empty() ||
                std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
    }

    Vec2i size{0, 0};
    // Changes when the same coordinates come to mean other pixels.
    int pagesRevision = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace pinloop
