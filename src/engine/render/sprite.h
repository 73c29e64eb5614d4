// Pictures in the world: whole, nine-sliced or tiled.
#pragma once

#include <map>
#include <optional>

#include "engine/render/renderer.h"

namespace pinloop {

// A set of pictures that one sprite switches between: from the sprite's name to the picture resource.
using SpriteCollection = std::map<std::string, std::string, std::less<>>;

class Sprite : public Renderer {
public:
    // Without a picture it is a plain rectangle of its colour.
    Sprite() = default;
    explicit Sprite(std::string_view pictureName) { SetPicture(pictureName); }

    const PictureRef& picture() const { return picture_; }
    void SetPicture(PictureRef picture);
    void SetPicture(std::string_view pictureName);
    void SetCollection(std::shared_ptr<const SpriteCollection> collection) {
        collection_ = std::move(collection);
    }
    // Shows that sprite of the collection. For an unknown name: an error in the log, no change, and false.
    bool SetSprite(std::string_view spriteName);
    const std::string& spriteName() const { return spriteName_; }

    // World units; the picture's own size until one is set.
    Vec2 size() const;
    void SetSize(Vec2 size);
    // The same in picture pixels.
    Vec2 dimensions() const { return size() * kPixelsPerUnit; }
    void SetDimensions(Vec2 pixels) { SetSize(pixels / kPixelsPerUnit); }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Rect area() const { return Rect::FromSize(size(), pivot_); }

    // Changes made to the mesh last until the picture, the size or the pivot changes.
    Mesh& mesh() const;

    Bounds localBounds() const override;
    void Draw(Painter& painter) const override;

protected:
    virtual void BuildMesh(Mesh& mesh) const;
    // How many times larger than its own size the picture appears, before the object's scale.
    virtual float magnification() const;
    void Invalidate() { stale_ = true; }

private:
    PictureRef picture_;
    std::shared_ptr<const SpriteCollection> collection_;
    std::string spriteName_;
    std::optional<Vec2> size_;
    Vec2 pivot_ = Pivot::kCenter;
    mutable Mesh mesh_;
    mutable bool stale_ = true;
};

// Keeps the picture's borders at their size and stretches its middle.
class SlicedSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void BuildMesh(Mesh& mesh) const override;
    float magnification() const override { return 1; }
};

// Repeats the picture at its own size.
class TiledSprite final : public Sprite {
public:
    using Sprite::Sprite;

private:
    void BuildMesh(Mesh& mesh) const override;
    float magnification() const override { return 1; }
};

}  // namespace pinloop
