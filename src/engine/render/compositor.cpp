/*
 * Turns the views and the GUI pass into a draw list and presents it when it differs from the one
 * on show. For each view it gathers the active renderers, sorts them back to front and lets them
 * draw through the painter. Captures build into the same `list_` but leave `shown_` alone.
 */
#include "engine/render/compositor.h"

#include "engine/backend/backend.h"
#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/pacing.h"
#include "engine/runtime/state.h"
#include "engine/scene/world.h"

namespace pinloop {

Compositor::Compositor()
    : device_(Engine::Current().backend().graphics()), atlas_(device_), painter_(atlas_) {}

void Compositor::DrawFrame() {
    BuildScreen(Atlas::Rasters::NearestAtHand);
    if (list_ != shown_ || Engine::Current().backend().window().exposed) {
        // Swapping keeps the storage of both lists for reuse, and the next frame is built over the
        // older one.
        std::swap(list_, shown_);
        device_.Present(shown_);
        ++shownCount_;
        Pacing::KeepAwake();
    }
    atlas_.PrepareLoadedPictures();
}

Bitmap Compositor::Capture() {
    BuildScreen(Atlas::Rasters::Exact);
    return device_.Capture(list_);
}

Bitmap Compositor::Capture(const View& view, Vec2i size) {
    // The atlas gets the screen's size and not `size`, since a different size would make it throw
    // its pages away.
    atlas_.BeginFrame(Screen::Size(), Atlas::Rasters::Exact);
    painter_.BeginList(list_, size);
    Paint(view);
    return device_.Capture(list_);
}

void Compositor::BuildScreen(Atlas::Rasters rasters) {
    atlas_.BeginFrame(Screen::Size(), rasters);
    painter_.BeginList(list_, Screen::Size());
    Canvas::ApplyLayouts();
    for (const View* view : View::All()) {
        if (view->drawOrder() < Canvas::kGuiOrder) Paint(*view);
    }
    PaintGui();
    for (const View* view : View::All()) {
        if (view->drawOrder() >= Canvas::kGuiOrder) Paint(*view);
    }
    // Read last, because painting can itself update pages and raise the revision.
    list_.pagesRevision = atlas_.revision();
}

void Compositor::Paint(const View& view) {
    painter_.BeginView(view.worldRect());
    if (view.background) painter_.FillRect(view.worldRect(), nullptr, *view.background);

    items_.clear();
    view.ForEachShown([this](SceneObject& object, const Rect& clip) { Gather(object, clip); });
    // The depths are swapped, so the farther item comes first within a sorting order. The tree
    // order settles ties, which an unstable sort would otherwise shuffle.
    const auto backToFront = [](const Item& a, const Item& b) {
        return std::tie(a.sortingOrder, b.depth, a.treeOrder) <
               std::tie(b.sortingOrder, a.depth, b.treeOrder);
    };
    if (!std::ranges::is_sorted(items_, backToFront)) std::ranges::sort(items_, backToFront);

    for (const Item& item : items_) {
        painter_.BeginRenderer(item.renderer->transform().localToWorld(), item.clip, item.renderer->blend);
        RunLogged([&] { item.renderer->Draw(painter_); });
    }
}

void Compositor::Gather(SceneObject& object, const Rect& clip) {
    // The first component is skipped, so the object must have at least one.
    for (const auto& component : std::span(object.components()).subspan(1)) {
        const Renderer* renderer = component->AsRenderer();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        const float depth = renderer->sortingDepth();
        // A NaN depth hides the renderer, and would break the ordering that the sort needs.
        if (!std::isnan(depth))
            items_.push_back(
                {renderer->sortingOrder, depth, static_cast<int>(items_.size()), renderer, clip});
    }
}

void Compositor::PaintGui() {
    gui_.Clear();
    State<World>().DrawGui(gui_);
    // The painter's heights grow upwards, so the GUI is mirrored below zero: an area from (10, 20)
    // to (30, 50) becomes (10, -50) to (30, -20).
    painter_.BeginView({{0, -Screen::Size().y}, {Screen::Size().x, 0}});
    for (const Gui::Item& item : gui_.items()) {
        painter_.FillRect({{item.area.min.x, -item.area.max.y}, {item.area.max.x, -item.area.min.y}},
                          item.picture, item.color);
    }
}

}  // namespace pinloop
