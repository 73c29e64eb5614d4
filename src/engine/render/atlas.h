// The graphics device's copy of every picture and glyph in use, packed into as few pages as will hold them.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

namespace pinloop {

class GraphicsDevice;

class Atlas final {
public:
    struct Region {
        int page = 0;
        // Where the picture's bottom left corner lies in the page, and the way from there to its top right.
        Vec2 origin{0, 0};
        Vec2 span{0, 0};

        Vec2 At(Vec2 fractions) const { return origin + span * fractions; }
    };

    struct Glyph {
        Region region;
        // Pixels from the start of its baseline.
        Rect area;
    };

    explicit Atlas(GraphicsDevice& device) : device_(device) {}
    Atlas(const Atlas&) = delete;
    ~Atlas();

    // Starts afresh when the screen has changed or stale sizes have piled up.
    void BeginFrame(Vec2i screenSize);
    int revision() const { return revision_; }

    // On `preferredPage` if that is a shared one, so that plain shapes do not break a batch.
    Region White(int preferredPage);
    // `scale` is the screen pixels that one picture pixel is about to cover.
    Region Find(const PictureRef& picture, float scale);
    const Glyph& Find(char32_t character, FontWeight weight, int pixelSize);

private:
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        int id;
        std::vector<Shelf> shelves;
    };
    // The scales that vector art is rasterised at, relative to the screen's. A picture that grows or shrinks
    // passes through a few of these in place of being rasterised every frame.
    static constexpr std::array kSteps = {0.25f, 0.35f, 0.5f, 0.71f, 1.0f, 1.41f, 2.0f};
    struct VectorEntry {
        PictureRef keptAlive;
        std::array<std::optional<Region>, kSteps.size()> steps;
    };
    struct TextureEntry {
        std::weak_ptr<const Picture> texture;
        int page;
        int revision;
    };

    void Clear();
    Region Rasterise(const VectorPicture& picture, float scale);
    Region Mirror(const PictureRef& picture, const Texture& texture);
    Region Add(const Bitmap& bitmap);
    Page& AddPage();
    std::optional<Vec2i> Reserve(Page& page, Vec2i size) const;

    GraphicsDevice& device_;
    Vec2i screenSize_{0, 0};
    float screenScale_ = 1;
    int pageSize_ = 0;
    int revision_ = 0;
    // What the first frame after a fresh start needed.
    size_t neededPages_ = 0;
    std::vector<Page> pages_;
    std::unordered_map<const Picture*, VectorEntry> vectors_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<TextureEntry> textures_;
};

}  // namespace pinloop
