// A page of a sprite pager that is a grid of cells, such as a page of level buttons.
#pragma once

#include "engine/scene/scene_object.h"

namespace pinloop {

class SpriteScrollPage;

class PackagePage final : public Component {
public:
    // Null for an index that no cell has.
    SceneObject* Item(int index) const;
    // Takes over the pager's grid, adds the cells that are missing and places them all.
    void Reset(const SpriteScrollPage& pager);

    // Row by row from the top left.
    std::vector<Ref<SceneObject>> levels;
    int packageWidth = 0;
    int packageHeight = 0;

private:
    void OnCopied(const CopyMap& copies) override;
};

}  // namespace pinloop
