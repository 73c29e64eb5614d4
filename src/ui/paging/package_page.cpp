/*
 * Fills a page with cells cloned from the pager's template and lays them out as a grid; cells that
 * are already there are used again.
 */
#include "ui/paging/package_page.h"

#include "ui/paging/sprite_scroll_page.h"

namespace pinloop {
namespace {
constexpr float kCellDepth = -1;
}  // namespace

SceneObject* PackagePage::Item(int index) const {
    return index >= 0 && index < std::ssize(levels) ? levels[static_cast<size_t>(index)].get() : nullptr;
}

void PackagePage::Reset(const SpriteScrollPage& pager) {
    packageWidth = std::max(pager.packageWidth, 0);
    packageHeight = std::max(pager.packageHeight, 0);
    const int cellCount = packageWidth * packageHeight;
    while (pager.levelTemplate && std::ssize(levels) < cellCount) {
        levels.emplace_back(pager.levelTemplate->Clone(&object()));
    }

    const Vec2 rightAndDown{1, -1};
    // With 3 by 2 cells of size 2 and a margin of 1 the grid is 8 by 5: the first cell sits 3 left
    // of and 1.5 above the offset, and the pitch is 3 right and 3 down.
    const Vec2 first = pager.packageOffset - (pager.GridSize() - pager.levelSize) / 2.0f * rightAndDown;
    const Vec2 pitch = (pager.levelSize + pager.packageMargin) * rightAndDown;
    for (int index = 0; index < cellCount; ++index) {
        const Vec2 place(index % packageWidth, index / packageWidth);
        if (SceneObject* cell = Item(index))
            cell->transform().SetLocalPosition({first + pitch * place, kCellDepth});
    }
}

void PackagePage::OnCopied(const CopyMap& copies) {
    for (Ref<SceneObject>& cell : levels) copies.Relink(cell);
}

}  // namespace pinloop
