// The base of everything that is drawn.
#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

class Painter;

enum class Blend { Alpha, Additive };

// A view draws its renderers by `sortingOrder`, then from the greatest world z to the least, then in tree
// order.
class Renderer : public Component {
public:
    static void Describe(TypeInfo& type) { type.Property("color", &Renderer::color); }

    const Renderer* AsRenderer() const final { return this; }
    virtual Bounds localBounds() const = 0;
    virtual Bounds bounds() const { return transform().localToWorld()(localBounds()); }
    // The world z that it is sorted by.
    virtual float sortingDepth() const { return transform().position().z; }
    virtual void Draw(Painter& painter) const = 0;

    Color color = Colors::kWhite;
    Blend blend = Blend::Alpha;
    int sortingOrder = 0;
};

// Draws any mesh; the mesh may be shared, and changed at any time.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Mesh shape) : mesh(std::make_shared<Mesh>(std::move(shape))) {}

    Bounds localBounds() const override { return mesh ? mesh->bounds() : Bounds{}; }
    void Draw(Painter& painter) const override;

    std::shared_ptr<Mesh> mesh;
    PictureRef picture;
};

// Cuts the drawing of its object's subtree, and the touches on it, to a local rectangle that is not rotated.
class ClipRegion final : public Component {
public:
    explicit ClipRegion(Rect localArea) : area(localArea) {}

    Rect area;
};

}  // namespace pinloop
