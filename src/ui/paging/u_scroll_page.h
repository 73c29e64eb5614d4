// Turns the canvas scroll view on its object into a horizontal pager, with a row of indicators on request.
#pragma once

#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_rect.h"

namespace pinloop {

// The children that the view's content has when the pager wakes are its first pages. Lengths are in canvas
// units.
class UScrollPage final : public Component, public IPointerHandler {
public:
    enum class INDICATOR_POSITION { TOP, BOTTOM };

    static void Describe(TypeInfo& type);

    // The page closest to the view's centre; -1 when there is none.
    int CurrentIndex() const;
    // Jumps. Like `MoveTo`, which glides, it ignores an index that no page has.
    void SetCurrentIndex(int index);
    void MoveTo(int index);
    void MoveNext() { SetCurrentIndex(CurrentIndex() + 1); }
    void MovePrev() { SetCurrentIndex(CurrentIndex() - 1); }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    void AddPage(RectTransform& page);
    // The page lives on without a parent. Null for an index that no page has.
    RectTransform* RemovePage(int index);

    bool OnPointer(const PointerEvent& event) override;

    // Each carries the index and the page. A page that is removed in view disappears under its old index.
    Event<int, RectTransform&> onAppearPage, onDisappearPage;

    int pageGap = 0;
    // The share of the remaining way that the content covers, per second.
    float transferSpeed = 10;
    // A drag is a swipe when it covers more than this per frame and ends within these seconds.
    float swipeMoveThreshold = 5;
    float swipeTimeThreshold = 0.3f;

    bool useIndicator = false;
    float indicatorFromScroll = 10;
    INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
    // The first also gives an indicator its size.
    PictureRef indicatorSelected, indicatorUnselected;

private:
    struct Drag {
        int beginIndex;
        float downValue;
        double pressTime;
    };

    struct VisiblePage {
        int index;
        Ref<RectTransform> page;
    };

    void Awake() override;
    void OnEnable() override;
    void Start() override { CheckVisiblePages(); }
    void Update() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    bool HasPage(int index) const { return index >= 0 && index < PageCount(); }
    RectTransform& Page(int index) const { return *pages_[static_cast<size_t>(index)]; }
    Vec2 viewSize() const { return view_->rect().size(); }
    void Adopt(RectTransform& page);
    void LayOutPages();
    void JumpToClosestPage() { SetCurrentIndex(CurrentIndex()); }
    void EndDrag();
    bool IsInView(const RectTransform& page) const;
    void CheckVisiblePages();

    void BuildIndicators();
    canvas::ToggleGroup& CreateIndicatorRow() const;
    canvas::Toggle& CreateIndicator(Vec2 size) const;
    void UpdateIndicators() const;

    Ref<canvas::ScrollRect> scrollRect_;
    Ref<RectTransform> view_, content_;
    std::vector<Ref<RectTransform>> pages_;
    std::vector<VisiblePage> visiblePages_;
    Ref<canvas::ToggleGroup> indicatorRoot_;
    std::vector<Ref<canvas::Toggle>> indicators_;
    // The content's anchored position that it glides to.
    Vec2 destination_{0, 0};
    std::optional<Drag> drag_;
};

}  // namespace pinloop
