// The graphics device's copy of every picture and glyph in use, packed into as few pages as will hold them.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/picture.h"
#include "engine/render/skyline.h"
#include "engine/render/text_layout.h"

namespace pinloop {

class GraphicsDevice;
struct RasterisedSvg;

// Rasterising a large picture takes longer than a frame, so it is done in the background: a rough copy as
// soon as the picture is loaded, and the size that is asked for while the nearest one stands in.
class Atlas final {
public:
    enum class Rasters { NearestAtHand, Exact };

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
    void BeginFrame(Vec2i screenSize, Rasters rasters);
    // Call it after a frame has been shown, so that it holds none up.
    void PrepareLoadedPictures();
    int revision() const { return revision_; }

    // On `preferredPage` if that is a shared one, so that plain shapes do not break a batch.
    Region White(int preferredPage);
    // `scale` is the screen pixels that one picture pixel is about to cover.
    Region Find(const PictureRef& picture, float scale);
    const Glyph& Find(char32_t character, FontWeight weight, int pixelSize);

private:
    struct Page {
        int id;
        Skyline room;
    };
    // The scales that vector art is rasterised at, relative to the screen's. A picture that grows or shrinks
    // passes through a few of these in place of being rasterised every frame.
    static constexpr std::array kSteps = {0.25f, 0.35f, 0.5f, 0.71f, 1.0f, 1.41f, 2.0f};
    static constexpr size_t kHalfSize = 2, kOwnSize = 4;
    struct VectorEntry {
        const Region* Nearest(size_t step) const;

        std::shared_ptr<const VectorPicture> picture;
        std::array<std::optional<Region>, kSteps.size()> steps;
        std::bitset<kSteps.size()> ordered;
    };
    struct TextureEntry {
        std::weak_ptr<const Picture> texture;
        int page;
        int revision;
    };

    void Clear();
    VectorEntry& EntryOf(const PictureRef& picture);
    float ScaleAt(const Picture& picture, size_t step) const;
    bool IsQuick(const Picture& picture, size_t step) const;
    void Order(VectorEntry& entry, size_t step);
    Region Place(VectorEntry& entry, size_t step, const std::optional<RasterisedSvg>& raster);
    Region Mirror(const PictureRef& picture, const Texture& texture);
    Region Add(const Bitmap& bitmap);
    Page& AddPage();

    GraphicsDevice& device_;
    Vec2i screenSize_{0, 0};
    float screenScale_ = 1;
    int pageSize_ = 0;
    int revision_ = 0;
    // What the first frame after a fresh start needed.
    size_t neededPages_ = 0;
    Rasters rasters_ = Rasters::Exact;
    size_t preparedPictures_ = 0;
    // Replaced at each fresh start, which calls off the rasters that have been ordered.
    std::shared_ptr<const Trackable> orders_;
    std::vector<Page> pages_;
    std::unordered_map<const Picture*, VectorEntry> vectors_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<TextureEntry> textures_;
};

}  // namespace pinloop
