/*
 * Draws a mesh, cut for its picture when it has one.
 */
#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/render/picture_repeater.h"
#include "engine/runtime/state.h"

namespace pinloop {

void MeshRenderer::Draw(Painter& painter) const {
    if (!mesh) return;
    const Mesh& shown = picture ? State<PictureRepeater>().Cut(*mesh) : *mesh;
    // The scale is local units per picture pixel, taken from the uncut mesh.
    painter.DrawMesh(shown, picture, color, picture ? mesh->bounds().size().x / picture->pixelSize().x : 1);
}

}  // namespace pinloop
