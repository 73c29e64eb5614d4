// The shapes of a spotlight's hole, and the cover that is built around one.
#pragma once

#include "engine/render/mesh.h"

namespace pinloop {

// A hole is a fan: vertex 0 is the origin, and the others run clockwise round it, at most 1 away.
class HoleMeshes final {
public:
    static Mesh GetStarMesh();
    static Mesh GetCircleMesh();
    static Mesh GetHexagonMesh();
    // The opaque part of a square image that can be reached in a straight line from its centre.
    static Mesh Trace(const Bitmap& image);

    // Fills `cover` with everything outside the hole, once that is turned and scaled, out to `reach`.
    static void Surround(const Mesh& hole, float degrees, float scale, float reach, Mesh& cover);
};

}  // namespace pinloop
