// Turns the horizontal scrollable area on its object into a pager with whole pages and a row of page icons.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace pinloop {

class Camera;
class SpriteScrollableArea;
class SpriteScrollPage;

class IScrollPage {
public:
    virtual ~IScrollPage() = default;
    virtual void OnChangedPage(SpriteScrollPage& pager, SceneObject& page, int index) = 0;
    // Fills a page that is about to be seen.
    virtual void OnUpdatePage(SpriteScrollPage& pager, SceneObject& page, int index) = 0;
};

class IScrollLevel {
public:
    virtual ~IScrollLevel() = default;
    // Fills a cell, which is shown if `active` is left true. The flag is false for a page's first cell and is
    // handed on from one to the next. Cells are numbered across the pages.
    virtual void OnUpdateLevel(SpriteScrollPage& pager, SceneObject& cell, int pageIndex, int cellNumber,
                               bool& active) = 0;
};

// The pages are either designed, or three objects that are filled again as the index moves. For those, set
// the page count and then call `Invalidate`.
class SpriteScrollPage final : public Component {
public:
    enum class PAGE_ICON_ALIGN { DISABLE, TOP, BOTTOM };

    static constexpr float kTurnSeconds = 0.5f;

    static void Describe(TypeInfo& type);

    // Every index that is given is clamped to the pages.
    int PageIndex() const { return pageIndex_; }
    // Fills the pages without scrolling, as `GoTo` scrolls without changing the index. `ChangePage` does
    // both.
    void SetPageIndex(int index);
    void GoTo(int index, float time);
    void ChangePage(int index, bool animate, float time);
    void GoToNextPage() { ChangePage(pageIndex_ + 1, true, kTurnSeconds); }
    void GoToPrevPage() { ChangePage(pageIndex_ - 1, true, kTurnSeconds); }
    bool IsTweening() const { return tweener_.isPlaying(); }
    void StopTween();

    // Changing either scrolls back to the start.
    int PageCount() const { return pageCount_; }
    void SetPageCount(int count);
    // A page's length, unless that is the screen's.
    float PageGap() const { return pageGap_; }
    void SetPageGap(float gap);

    // Fills the current page and its neighbours again.
    void Invalidate();
    // Of a page's cells with the margins between them.
    Vec2 GridSize() const;

    Ref<Camera> pageCamera;
    // Carries the listener, and gets "OnCompleteSwipe" with the index of the page before when a scroll ends.
    Ref<SceneObject> eventListener;
    bool pageLengthIsScreen = true;

    bool designInEditor = true;
    std::vector<Ref<SceneObject>> customPages;
    // Hides the designed pages that are not beside the current one.
    bool autoDeactivePage = true;
    Ref<SceneObject> pageTemplate;
    // Above 0, the reused pages are made at once and not on first need.
    int preparePageCount = 0;

    // The reused pages are grids of cells, and the listener is an `IScrollLevel` too.
    bool useLevelPackage = false;
    Ref<SceneObject> levelTemplate;
    int packageWidth = 5;
    int packageHeight = 5;
    Vec2 levelSize{0, 0};
    Vec2 packageMargin{0, 0};
    Vec2 packageOffset{0, 0};

    PAGE_ICON_ALIGN pageIconAlign = PAGE_ICON_ALIGN::DISABLE;
    Ref<SceneObject> activePageIcon, deactivePageIcon;
    // Between two icons, and between the row and the page's edge.
    float iconOffset = 0.5f;
    float iconMargin = 1;

    // The share of a page that a slow drag must travel.
    float movementSensitivity = 0.2f;
    // A release within these seconds is a flick.
    float accelerationThresholdTime = 0.3f;
    // The share of a slow drag's travel that a flick must cover per second.
    float accelerationSensitivity = 0.5f;

private:
    struct Press {
        float downValue;
        double time;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnCopied(const CopyMap& copies) override;

    bool HasWhatItNeeds() const;
    bool FindListener();
    // The share of the area's range that one page takes.
    float valuePerPage() const { return 1 / static_cast<float>(std::max(pageCount_ - 1, 1)); }
    float ValueOf(int index) const { return valuePerPage() * static_cast<float>(index); }
    bool HasPage(int index) const { return index >= 0 && index < pageCount_; }
    // The current page or one beside it.
    SceneObject& PageObject(int index) const;

    void LayOut(float pageLength);
    void CreatePages(int count);
    void UpdatePages();
    void FillPage(int index);
    void FillCells(SceneObject& page, int index);

    void OnPress();
    void OnRelease();
    int ClosestPage() const;
    void ReturnToPage();
    void TweenTo(float value, float seconds);
    void OnCompleteSwipe();

    void UpdateIcons();
    float PageHeight() const;

    // Null while the pager is not set up.
    Ref<SpriteScrollableArea> scroll_;
    Ref<IScrollPage> pageListener_;
    Ref<IScrollLevel> levelListener_;
    // The designed pages, or the previous, the current and the next one.
    std::vector<Ref<SceneObject>> pages_;
    Ref<SceneObject> iconsParent_, activeIcon_;
    std::vector<Ref<SceneObject>> inactiveIcons_;
    float pageGap_ = 0;
    float screenWidth_ = 0;
    int pageIndex_ = 0;
    int prevPageIndex_ = 0;
    int pageCount_ = 0;
    std::optional<Press> press_;
    Tween tweener_;
};

}  // namespace pinloop
