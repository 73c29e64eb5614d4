#include "engine/render/renderer.h"

#include "engine/render/painter.h"

namespace pinloop {

void MeshRenderer::Draw(Painter& painter) const {
    if (!mesh) return;
    painter.DrawMesh(*mesh, picture, color, picture ? mesh->bounds().size().x / picture->pixelSize().x : 1);
}

}  // namespace pinloop
