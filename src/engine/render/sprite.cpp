/*
 * Keeps a sprite's picture, size and pivot, and builds its mesh from them on demand. The setters
 * only mark the mesh stale; bounds and drawing both go through `mesh()`, which rebuilds it first
 * when needed. The sliced and tiled kinds replace just the way the area is filled.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/data/resources.h"
#include "engine/render/painter.h"
#include "engine/runtime/log.h"

namespace pinloop {

void Sprite::SetPicture(PictureRef picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Invalidate();
}

void Sprite::SetPicture(std::string_view pictureName) { SetPicture(Resources::LoadPicture(pictureName)); }

bool Sprite::SetSprite(std::string_view spriteName) {
    if (!collection_ || !collection_->contains(spriteName)) {
        Log::Error(fmt::format("The sprite collection has no sprite '{}'.", spriteName));
        return false;
    }
    SetPicture(collection_->find(spriteName)->second);
    spriteName_ = spriteName;
    return true;
}

Vec2 Sprite::size() const { return size_ ? *size_ : picture_ ? picture_->worldSize() : Vec2(1); }

void Sprite::SetSize(Vec2 size) {
    // An unset size differs from every value, so the first call rebuilds the mesh even if it sets
    // the picture's own size.
    if (std::exchange(size_, size) != size) Invalidate();
}

void Sprite::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Invalidate();
}

Mesh& Sprite::mesh() const {
    if (std::exchange(stale_, false)) {
        mesh_.Clear();
        BuildMesh(mesh_);
    }
    return mesh_;
}

Bounds Sprite::localBounds() const { return mesh().bounds(); }

void Sprite::Draw(Painter& painter) const {
    painter.DrawMesh(mesh(), picture_, color, magnification() / kPixelsPerUnit);
}

void Sprite::BuildMesh(Mesh& mesh) const { mesh.AddQuad(area()); }

float Sprite::magnification() const {
    if (!size_ || !picture_) return 1;
    // The sign of the size does not count. A picture of 2 by 1 units shown at 4 by 3 is stretched
    // 2 and 3 times, which gives 3.
    const Vec2 stretch = glm::abs(*size_) / picture_->worldSize();
    return std::max(stretch.x, stretch.y);
}

void SlicedSprite::BuildMesh(Mesh& mesh) const {
    picture() ? mesh.AddSliced(area(), *picture(), 1 / kPixelsPerUnit) : mesh.AddQuad(area());
}

void TiledSprite::BuildMesh(Mesh& mesh) const {
    picture() ? mesh.AddTiled(area(), picture()->worldSize()) : mesh.AddQuad(area());
}

}  // namespace pinloop
