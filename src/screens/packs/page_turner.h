// Makes the list on its object come to rest on a whole page: a swipe or a notch of the wheel turns one.
#pragma once

#include "engine/tween/tween.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {

class PageTurner final : public Component {
public:
    PageTurner(SpriteScrollableArea& area, int pageCount) : area_(area), lastPage_(pageCount - 1) {}

private:
    void Awake() override;
    void OnDisable() override;

    void OnPress();
    void OnRelease();
    void TurnTo(int page);

    Ref<SpriteScrollableArea> area_;
    int lastPage_;
    int page_ = 0;
    // Set while a finger holds the list.
    std::optional<float> valueAtPress_;
    Tween glide_;
};

}  // namespace pinloop
