// What a sprite or a mesh shows: vector art from the resources, or a texture made at run time.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace pinloop {

// Art is drawn at this many picture pixels to a world unit.
inline constexpr float kPixelsPerUnit = 80;
// The screen that layouts are designed for, in those pixels.
inline constexpr Vec2 kDesignResolution{960, 1680};

// The borders of a nine-slice picture, in picture pixels.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Picture {
public:
    Picture(const Picture&) = delete;
    virtual ~Picture() = default;

    const std::string& name() const { return name_; }
    Vec2 pixelSize() const { return pixelSize_; }
    Vec2 worldSize() const { return pixelSize_ / kPixelsPerUnit; }
    const Borders& borders() const { return borders_; }
    // What to draw in its place at `scale` screen pixels to one of its own; null for the picture itself.
    virtual std::shared_ptr<const Picture> ReducedFor(float /*scale*/) const { return nullptr; }

protected:
    Picture(std::string name, Vec2 pixelSize, Borders borders = {})
        : name_(std::move(name)), pixelSize_(pixelSize), borders_(borders) {}

    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
    Vec2 pixelSize_;
    Borders borders_;
};

// Null draws as plain white.
using PictureRef = std::shared_ptr<const Picture>;

// An SVG, rasterised for the size at which it appears on the screen.
class VectorPicture final : public Picture {
public:
    // Reads `width`, `height` and `data-slice="left top right bottom"` off the root; null without a size.
    static std::shared_ptr<VectorPicture> FromSvg(std::string name, std::string svg);

    VectorPicture(std::string name, Vec2 pixelSize, Borders borders, std::string svg)
        : Picture(std::move(name), pixelSize, borders), svg_(std::move(svg)) {}

    const std::string& svg() const { return svg_; }

private:
    std::string svg_;
};

// Pixels that the game reads and writes, in rows from the bottom. Its graphics copy goes when it does.
class Texture final : public Picture {
public:
    Texture(int width, int height, Color32 fill = {});

    using Picture::SetName;

    int width() const { return static_cast<int>(pixelSize().x); }
    int height() const { return static_cast<int>(pixelSize().y); }
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Throws unless there are width × height of them.
    void SetPixels(std::vector<Color32> pixels);
    // Counts the changes, so that the graphics copy can follow.
    int revision() const { return revision_; }

    // From now on it keeps copies of half, a quarter, ... of its size, so that it stays smooth when drawn
    // small.
    void AddMipChain();
    PictureRef ReducedFor(float scale) const override;

private:
    std::vector<Color32> pixels_;
    int revision_ = 0;
    std::shared_ptr<Texture> half_;
};

}  // namespace pinloop
