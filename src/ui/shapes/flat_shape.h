// The base of the shapes that are built in code and drawn by the mesh renderer on their object.
#pragma once

#include "engine/render/renderer.h"

namespace pinloop {

class FlatShape : public Component {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color value) = 0;
    // Runs at the start; call it again after changing a field. Adds the renderer when there is none.
    void BuildMesh();

private:
    void Start() override { BuildMesh(); }
    virtual Mesh MakeMesh() const = 0;
};

}  // namespace pinloop
