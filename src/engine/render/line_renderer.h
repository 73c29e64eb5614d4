// Ribbons along a row of points: fixed lines, and trails behind a moving object.
#pragma once

#include <optional>
#include <span>

#include "engine/render/renderer.h"

namespace pinloop {

// What lines and trails share. The picture lies along the ribbon and fills its width.
class Ribbon : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Colors::kWhite;
    Color endColor = Colors::kWhite;
    PictureRef picture;

protected:
    // With a `repeatLength` of 0 the picture is stretched over the whole ribbon. Does nothing while the
    // points and the look are those the mesh was last built from.
    void BuildRibbon(std::span<const Vec3> points, float repeatLength) const;

    mutable Mesh mesh_;

private:
    // Everything but the points that the mesh depends on.
    struct Look {
        float repeatLength = 0;
        float startWidth = 0, endWidth = 0;
        Color startColor, endColor;
        bool operator==(const Look&) const = default;
    };

    void Rebuild(std::span<const Vec3> points, float repeatLength) const;

    // Most lines stand still, and building their meshes anew in every frame was much of the cost of drawing
    // a level.
    mutable std::vector<Vec3> builtPoints_;
    mutable std::optional<Look> builtLook_;
};

// The picture repeats, in its own proportions while `textureScale` is 1.
class LineRenderer final : public Ribbon {
public:
    Bounds localBounds() const override;
    float sortingDepth() const override;
    void Draw(Painter& painter) const override;

    std::vector<Vec3> points;
    // World points stay where they are when the object moves; local ones move with it.
    bool useWorldSpace = true;
    Vec2 textureScale{1, 1};
};

// Starts at the object and ends where it was `seconds` ago.
class TrailRenderer final : public Ribbon {
public:
    void Clear();

    Bounds localBounds() const override;
    void Draw(Painter& painter) const override;

    float seconds = 0.5f;
    float minPointDistance = 0.05f;

private:
    void Update() override;
    void OnDisable() override { Clear(); }

    // Newest first.
    std::vector<Vec3> points_;
    std::vector<double> times_;
};

}  // namespace pinloop
