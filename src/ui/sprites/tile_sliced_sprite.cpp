/*
 * Builds the repeating form through SpriteGeomGen, and leaves the mesh to the base class when
 * tiling is off or there is no picture.
 */
#include "ui/sprites/tile_sliced_sprite.h"

#include "ui/sprites/sprite_geom_gen.h"

namespace pinloop {

void TileSlicedSprite::SetIsTiled(bool isTiled) {
    if (std::exchange(isTiled_, isTiled) != isTiled) Invalidate();
}

void TileSlicedSprite::SetIsFit(bool isFit) {
    if (std::exchange(isFit_, isFit) != isFit) Invalidate();
}

void TileSlicedSprite::BuildMesh(Mesh& mesh) const {
    if (!isTiled_ || !picture()) return SlicedSprite::BuildMesh(mesh);

    const SpriteDefinition sprite = SpriteDefinition::Of(*picture());
    const Borders& borders = picture()->borders();
    // Borders are turned from pixels into fractions: 8 pixels of 64 make 0.125.
    const SpriteGeomGen::Slicing slicing{dimensions(),
                                         Vec2(borders.left, borders.bottom) / picture()->pixelSize(),
                                         Vec2(borders.right, borders.top) / picture()->pixelSize()};
    // The generator writes into spans and cannot grow them, so the arrays get their full size
    // first. The counts hold with `isFit_` on as well. Indices and positions both start at 0,
    // which keeps them matched.
    const SpriteGeomGen::Counts counts = SpriteGeomGen::GetTileSlicedSpriteGeomDesc(sprite, slicing);
    mesh.vertices.resize(counts.vertices);
    mesh.uvs.resize(counts.vertices);
    mesh.triangles.resize(counts.indices);
    SpriteGeomGen::SetTileSlicedSpriteIndices(mesh.triangles, 0, 0, sprite, slicing);
    SpriteGeomGen::SetTileSlicedSpriteGeom(mesh.vertices, mesh.uvs, 0, sprite, slicing,
                                           {.anchor = pivot(), .isFit = isFit_});
}

}  // namespace pinloop
