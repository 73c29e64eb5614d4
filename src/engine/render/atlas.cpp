/*
 * Keeps pictures and glyphs on device pages and hands out the region where each one lies. Vector
 * art and glyphs are rasterised at the size they are shown, then go through Add onto shared pages,
 * while a texture gets a page of its own through Mirror. BeginFrame has to run before any lookup,
 * because it sets the page size and scale that the regions are worked out from. Regions hold until
 * Clear, which also drops the orders for background rasters. Whatever makes known coordinates show
 * other pixels raises `revision_`.
 */
#include "engine/render/atlas.h"

#include "engine/backend/backend.h"
#include "engine/backend/fonts.h"
#include "engine/backend/image_files.h"
#include "engine/data/resources.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"

namespace pinloop {
namespace {

// One page holds the whole game: making a second one would hold a frame up and break the batches.
constexpr float kPageSideAtDesignScale = 2750;
constexpr int kSmallestPage = 1024, kLargestPage = 4096;
// With one page needed, a second is tolerated and a third brings a fresh start.
constexpr size_t kSparePages = 1;
// Up to this many pixels a picture is rasterised on the spot.
constexpr float kQuickPixels = 64 * 64;
// How far a picture is stretched before the next larger raster is used.
constexpr float kMaxStretch = 1.1f;
constexpr int kWhiteSize = 4;

// Repeats the outermost pixels once, so that filtering at an edge does not reach a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
    // Clamping makes a bitmap of three rows fill the five framed ones from rows 0, 0, 1, 2, 2. It
    // needs at least one pixel each way.
    Bitmap framed(bitmap.size + 2);
    for (int y = 0; y < framed.size.y; ++y) {
        const Color32* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
        framed.At(0, y) = row[0];
        std::copy_n(row, bitmap.size.x, &framed.At(1, y));
        framed.At(framed.size.x - 1, y) = row[bitmap.size.x - 1];
    }
    return framed;
}

}  // namespace

// Clear frees only the shared pages, so the textures' own pages are freed separately.
Atlas::~Atlas() {
    Clear();
    for (const TextureEntry& entry : textures_) device_.DestroyPage(entry.page);
}

void Atlas::BeginFrame(Vec2i screenSize, Rasters rasters) {
    rasters_ = rasters;
    // This runs before the early return, so pages of dead textures go even when nothing else
    // changes. The entry holds the page's id, so the page goes first.
    std::erase_if(textures_, [this](const TextureEntry& entry) {
        if (entry.texture.expired()) device_.DestroyPage(entry.page);
        return entry.texture.expired();
    });
    // Zero marks a fresh start, so the count taken at the next call is what the frame in between
    // filled.
    if (neededPages_ == 0) neededPages_ = pages_.size();
    if (screenSize == screenSize_ && pages_.size() <= neededPages_ + kSparePages) return;

    // The old pages must go before `pageSize_` changes, since regions are fractions of it.
    Clear();
    screenSize_ = screenSize;
    const Vec2 fit = Vec2(screenSize) / kDesignResolution;
    screenScale_ = std::min(fit.x, fit.y);
    // A screen scale of 1 gives pages of 2750, 0.3 gives 825 raised to 1024, and 2 gives 5500 cut
    // to 4096.
    pageSize_ =
        std::clamp(static_cast<int>(kPageSideAtDesignScale * screenScale_), kSmallestPage, kLargestPage);
}

// Textures keep their pages, which do not depend on the screen. Resetting `preparedPictures_`
// makes the loaded pictures be gone through again.
void Atlas::Clear() {
    for (const Page& page : pages_) device_.DestroyPage(page.id);
    pages_.clear();
    vectors_.clear();
    glyphs_.clear();
    neededPages_ = preparedPictures_ = 0;
    orders_ = std::make_shared<Trackable>();
    ++revision_;
}

// The span is zero, so all corners of a shape sample the middle of the white block, where
// filtering meets only white. It relies on AddPage reserving that block first, in the page's
// corner.
Atlas::Region Atlas::White(int preferredPage) {
    const bool shared = std::ranges::count(pages_, preferredPage, &Page::id) > 0;
    const int page = shared ? preferredPage : pages_.empty() ? AddPage().id : pages_.front().id;
    return {page, Vec2(kWhiteSize / 2.0f / static_cast<float>(pageSize_)), {0, 0}};
}

Atlas::Region Atlas::Find(const PictureRef& picture, float scale) {
    const auto known = vectors_.find(picture.get());
    if (known == vectors_.end()) {
        if (const auto* texture = dynamic_cast<const Texture*>(picture.get()))
            return Mirror(picture, *texture);
    }
    VectorEntry& entry = known == vectors_.end() ? EntryOf(picture) : known->second;
    // Takes the first step that need not be stretched too far, or else the last. At a screen scale
    // of 1, a scale of 0.6 passes 0.5, which reaches only 0.55, and takes 0.71.
    size_t step = 0;
    while (step + 1 < kSteps.size() && kSteps[step] * screenScale_ * kMaxStretch < scale) ++step;
    if (entry.steps[step]) return *entry.steps[step];

    // Waiting needs something to show meanwhile. Without any raster at hand, even a large picture
    // is rasterised on the spot.
    const bool mayWait = rasters_ == Rasters::NearestAtHand && !IsQuick(*entry.picture, step);
    if (const Region* nearest = mayWait ? entry.Nearest(step) : nullptr) {
        Order(entry, step);
        return *nearest;
    }
    return Place(entry, step, RasteriseSvg(*entry.picture, ScaleAt(*entry.picture, step)));
}

// From step 3 it tries 4, 2, 5, 1, 6, 0. The step itself is left out, as Find has already seen
// that it is empty.
const Atlas::Region* Atlas::VectorEntry::Nearest(size_t step) const {
    for (size_t distance = 1; distance < steps.size(); ++distance) {
        if (step + distance < steps.size() && steps[step + distance]) return &*steps[step + distance];
        if (distance <= step && steps[step - distance]) return &*steps[step - distance];
    }
    return nullptr;
}

// The entry shares ownership of the picture, so the address used as its key cannot pass to another
// picture. The cast is unchecked: callers must not pass a Texture.
Atlas::VectorEntry& Atlas::EntryOf(const PictureRef& picture) {
    VectorEntry& entry = vectors_[picture.get()];
    entry.picture = std::static_pointer_cast<const VectorPicture>(picture);
    return entry;
}

// The longest side is held to half a page, so that a fresh page has room for it. On a page of
// 2750, a picture 2000 long is drawn at 0.6875 at most.
float Atlas::ScaleAt(const Picture& picture, size_t step) const {
    const float longest = std::max(picture.pixelSize().x, picture.pixelSize().y);
    return std::min(kSteps[step] * screenScale_, static_cast<float>(pageSize_) / 2 / longest);
}

bool Atlas::IsQuick(const Picture& picture, size_t step) const {
    const Vec2 size = picture.pixelSize() * ScaleAt(picture, step);
    return size.x * size.y <= kQuickPixels;
}

void Atlas::PrepareLoadedPictures() {
    const auto& loaded = Resources::LoadedPictures();
    // Only a change in the number of loaded pictures starts another pass.
    if (std::exchange(preparedPictures_, loaded.size()) == loaded.size()) return;
    for (const auto& [name, picture] : loaded) {
        if (!picture || vectors_.contains(picture.get()) || IsQuick(*picture, kOwnSize)) continue;
        Order(EntryOf(picture), kHalfSize);
    }
}

// Each step is ordered once per entry until Clear, however many frames ask for it. The scale is
// worked out here, before the work leaves for the background, because it depends on members that
// BeginFrame changes.
void Atlas::Order(VectorEntry& entry, size_t step) {
    if (entry.ordered[step]) return;
    entry.ordered[step] = true;
    const Owner orders = *orders_;
    Threads::PostToBackground(
        Guarded(orders, [=, this, picture = entry.picture, scale = ScaleAt(*entry.picture, step)] {
            // The raster is made while this capture is initialised, which happens in the
            // background task. Only the placing is left to the main thread.
            Threads::PostToMain(Guarded(orders, [=, this, raster = RasteriseSvg(*picture, scale)] {
                VectorEntry& waiting = EntryOf(picture);
                // An exact capture may have filled the step in the meantime.
                if (!waiting.steps[step]) Place(waiting, step, raster);
            }));
        }));
}

// A failed raster also fills its step, with a single pixel, so the error is logged once and not at
// each lookup.
Atlas::Region Atlas::Place(VectorEntry& entry, size_t step, const std::optional<RasterisedSvg>& raster) {
    if (!raster) {
        Log::Error("The picture " + entry.picture->name() + " cannot be drawn.");
        return entry.steps[step].emplace(Add(Bitmap({1, 1})));
    }
    // The art fills the bitmap from its top left, up to a fraction of a pixel.
    Region region = Add(raster->bitmap);
    const Vec2 filled = raster->artSize / Vec2(raster->bitmap.size);
    // Art 99.5 high in a bitmap of 100 leaves 0.005 empty at the bottom, so the origin moves up by
    // that much. This must come before the span shrinks, because At uses the full one.
    region.origin = region.At({0, 1 - filled.y});
    region.span *= filled;
    return entry.steps[step].emplace(region);
}

const Atlas::Glyph& Atlas::Find(char32_t character, FontWeight weight, int pixelSize) {
    // The size has the low 16 bits and the weight the next 16, so a size must stay below 65536 to
    // keep keys apart.
    const uint64_t key =
        uint64_t{character} << 32 | static_cast<uint64_t>(weight) << 16 | static_cast<uint64_t>(pixelSize);
    const auto [entry, added] = glyphs_.try_emplace(key);
    if (added) {
        const Fonts::Raster raster = State<Fonts>().Rasterise(character, weight, pixelSize);
        // Heights count upwards here: a top left of (1, 10) and a size of 8 by 12 give an area
        // from (1, -2) to (9, 10).
        const Vec2 topLeft(raster.topLeft), size(raster.bitmap.size);
        entry->second = {Add(raster.bitmap), {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
    }
    return entry->second;
}

// A texture's rows start at the bottom, so uploading them unflipped puts the bottom row at the
// page's top. That is why the region runs from (0, 0) with a positive span. The revision of -1 in
// a new entry brings about the first upload.
Atlas::Region Atlas::Mirror(const PictureRef& picture, const Texture& texture) {
    const Vec2i size(texture.width(), texture.height());
    auto entry =
        std::ranges::find_if(textures_, [&](const TextureEntry& e) { return e.texture.lock() == picture; });
    if (entry == textures_.end()) entry = textures_.insert(entry, {picture, device_.CreatePage(size), -1});
    if (std::exchange(entry->revision, texture.revision()) != texture.revision()) {
        Bitmap upsideDown(size);
        upsideDown.pixels = texture.pixels();
        device_.UpdatePage(entry->page, {0, 0}, upsideDown);
        ++revision_;
    }
    return {entry->page, {0, 0}, {1, 1}};
}

// Tries the pages in order and adds one when none has room, so the framed bitmap must fit on a
// fresh page or the loop would not end.
Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    const Bitmap framed = WithMargin(bitmap);
    for (size_t i = 0;; ++i) {
        Page& page = i < pages_.size() ? pages_[i] : AddPage();
        if (const std::optional<Vec2i> corner = page.room.Reserve(framed.size)) {
            device_.UpdatePage(page.id, *corner, framed);
            // Skips the margin. A 30 by 40 bitmap reserved at (10, 20) has its origin at (11, 61)
            // and a span of (30, -40), before dividing by the page size.
            const Vec2 topLeft(*corner + 1), size(bitmap.size);
            const auto pageSize = static_cast<float>(pageSize_);
            return {page.id, (topLeft + Vec2(0, size.y)) / pageSize, Vec2(size.x, -size.y) / pageSize};
        }
    }
}

// The reference holds only until the next page is added, which may move the vector's elements.
Atlas::Page& Atlas::AddPage() {
    Page& page = pages_.emplace_back(Page{device_.CreatePage(Vec2i(pageSize_)), Skyline(pageSize_)});
    const Bitmap white(Vec2i(kWhiteSize), Color32::From(Colors::kWhite));
    device_.UpdatePage(page.id, *page.room.Reserve(white.size), white);
    return page;
}

}  // namespace pinloop
