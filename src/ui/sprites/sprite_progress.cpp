/*
 * Cuts the sprite's quads back to the filled share. Each commit starts from the whole mesh kept at
 * the start, so a bar can grow again after shrinking; before that mesh is kept, a commit does
 * nothing.
 */
#include "ui/sprites/sprite_progress.h"

#include "ui/sprites/quad.h"

namespace pinloop {

void SpriteProgress::Start() {
    // The copy of a started bar has the whole mesh already, while its sprite's is cut.
    if (const auto* sprite = object().GetComponent<Sprite>(); sprite && !whole_) whole_ = sprite->mesh();
    Commit();
}

void SpriteProgress::Commit() {
    const auto* sprite = object().GetComponent<Sprite>();
    if (min == max || !sprite || !whole_) return;
    // A reversed range works too: from 10 down to 0, a value of 7 fills 0.3.
    const float filled = Clamp01((value - min) / (max - min));
    const Vec2 kept = eStyle == eSTYLE::eLANDSCAPE ? Vec2(filled, 1) : Vec2(1, filled);

    Mesh& mesh = sprite->mesh() = *whole_;
    for (size_t first = 0; first + kQuadCorners.size() <= mesh.vertices.size();
         first += kQuadCorners.size()) {
        for (size_t corner = 0; corner < kQuadCorners.size(); ++corner) {
            // Position and picture coordinate use the same fractions, which crops the picture
            // instead of squeezing it.
            const Vec2 at = kQuadCorners[corner] * kept;
            mesh.vertices[first + corner] = PointInQuad(whole_->vertices, first, at);
            mesh.uvs.at(first + corner) = PointInQuad(whole_->uvs, first, at);
        }
    }
}

}  // namespace pinloop
