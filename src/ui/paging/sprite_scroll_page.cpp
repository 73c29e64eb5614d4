/*
 * Drives a scrollable area as a pager. Either every page has its own object, or three objects
 * stand for the current page and its neighbours and are moved and refilled when the page changes.
 * A press records the scroll value, the release picks a page by the snapping rule, and a tween
 * brings the area there while index, contents and icons change at once. `scroll_` stays null until
 * `Awake` has found what it needs; setters called before that just store their values. Position
 * and contents are separate steps: `GoTo` moves, `SetPageIndex` refills and `ChangePage` does
 * both.
 */
#include "ui/paging/sprite_scroll_page.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "foundation/extensions/scene_object_ext.h"
#include "foundation/extensions/transform_ext.h"
#include "ui/paging/package_page.h"
#include "ui/paging/page_snapping.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {
namespace {

// The page before, the current one and the page after; `PageObject` and `UpdatePages` count on
// this order.
constexpr int kReusedPageCount = 3;

void PlaceIcon(SceneObject& icon, float x, bool shown) {
    TransformExt::SetLocalPositionXY(icon.transform(), x, 0);
    icon.SetActive(shown);
}

}  // namespace

void SpriteScrollPage::Describe(TypeInfo& type) {
    type.Property("PageIndex", &SpriteScrollPage::PageIndex, &SpriteScrollPage::SetPageIndex)
        .Method("GoToNextPage", &SpriteScrollPage::GoToNextPage)
        .Method("GoToPrevPage", &SpriteScrollPage::GoToPrevPage);
}

void SpriteScrollPage::Awake() {
    if (!HasWhatItNeeds() || !FindListener()) return;
    scroll_ = object().GetComponent<SpriteScrollableArea>();
    // A notch would leave the area between two pages.
    scroll_->allowScrollWheel = false;
    if (designInEditor) {
        if (pages_.empty()) pages_ = customPages;
        pageCount_ = static_cast<int>(pages_.size());
    } else if (preparePageCount > 0) {
        CreatePages(kReusedPageCount);
    }
    // The count may just have changed, so an index set earlier may lie beyond it.
    pageIndex_ = ClampPage(pageIndex_, pageCount_);
    screenWidth_ = pageCamera->screenExtents().width();
    LayOut(pageLengthIsScreen ? screenWidth_ : pageGap_);
    UpdateIcons();
}

void SpriteScrollPage::OnEnable() {
    if (!scroll_ || !scroll_->backgroundUIItem) return;
    scroll_->backgroundUIItem->OnDown.Add(this, &SpriteScrollPage::OnPress);
    scroll_->backgroundUIItem->OnRelease.Add(this, &SpriteScrollPage::OnRelease);
}

// The window can be resized.
void SpriteScrollPage::Update() {
    if (!scroll_ || !pageLengthIsScreen || !pageCamera) return;
    const float width = pageCamera->screenExtents().width();
    if (std::exchange(screenWidth_, width) == width) return;
    LayOut(width);
    if (designInEditor) Invalidate();
}

void SpriteScrollPage::OnDisable() {
    if (!scroll_ || !scroll_->backgroundUIItem) return;
    scroll_->backgroundUIItem->OnDown.Remove(this);
    scroll_->backgroundUIItem->OnRelease.Remove(this);
    // No release will come to bring the page back.
    if (std::exchange(press_, std::nullopt)) scroll_->SetValue(ValueOf(pageIndex_));
}

void SpriteScrollPage::OnCopied(const CopyMap& copies) {
    copies.Relink(pageCamera);
    for (Ref<SceneObject>* one : {&eventListener, &pageTemplate, &levelTemplate, &activePageIcon,
                                  &deactivePageIcon, &iconsParent_, &activeIcon_}) {
        copies.Relink(*one);
    }
    for (std::vector<Ref<SceneObject>>* list : {&customPages, &pages_, &inactiveIcons_}) {
        for (Ref<SceneObject>& one : *list) copies.Relink(one);
    }
    // A null area marks the copy as not ready; neither the original's press nor its tween is
    // carried over.
    scroll_ = nullptr;
    press_.reset();
    tweener_ = {};
}

bool SpriteScrollPage::HasWhatItNeeds() const {
    const auto require = [](bool present, const char* warning) {
        if (!present) Log::Warning(warning);
        return present;
    };
    return require(object().GetComponent<SpriteScrollableArea>(), "'SpriteScrollableArea' is missing.") &&
           require(object().GetComponent<BoxCollider>(), "'BoxCollider' is missing.") &&
           require(pageCamera.get(), "'Page Camera' must be set.");
}

bool SpriteScrollPage::FindListener() {
    if (!eventListener) return true;
    if (!useLevelPackage) {
        pageListener_ = eventListener->GetComponent<IScrollPage>();
        return true;
    }
    levelListener_ = eventListener->GetComponent<IScrollLevel>();
    // One component must serve both interfaces here; a null `levelListener_` also ends in the
    // warning.
    pageListener_ = dynamic_cast<IScrollPage*>(levelListener_.get());
    if (pageListener_) return true;
    Log::Warning("Event Listener must inherit 'IScrollLevel'");
    return false;
}

void SpriteScrollPage::SetPageCount(int count) {
    count = std::max(count, 0);
    if (std::exchange(pageCount_, count) == count) return;
    // A new count goes back to the first page, since the old index may no longer exist.
    pageIndex_ = prevPageIndex_ = 0;
    if (!scroll_) return;
    LayOut(scroll_->VisibleAreaLength());
    UpdateIcons();
}

void SpriteScrollPage::SetPageGap(float gap) {
    if (std::exchange(pageGap_, gap) == gap || !scroll_) return;
    LayOut(gap);
    ChangePage(0, false, 0);
}

void SpriteScrollPage::SetPageIndex(int index) {
    index = ClampPage(index, pageCount_);
    const bool changed = std::exchange(pageIndex_, index) != index;
    if (!scroll_) return;
    // The reused pages move first, because `PageObject` finds them by the new `pageIndex_`; only
    // then can `Invalidate` fill the right ones. An unchanged index still refreshes the contents.
    if (changed && !designInEditor) UpdatePages();
    Invalidate();
    if (!changed) return;
    UpdateIcons();
    if (pageListener_ && HasPage(pageIndex_))
        pageListener_->OnChangedPage(*this, PageObject(pageIndex_), pageIndex_);
}

void SpriteScrollPage::GoTo(int index, float time) {
    if (scroll_) TweenTo(ValueOf(ClampPage(index, pageCount_)), time);
}

void SpriteScrollPage::ChangePage(int index, bool animate, float time) {
    index = ClampPage(index, pageCount_);
    if (index != pageIndex_ && scroll_) {
        StopTween();
        animate ? GoTo(index, time) : scroll_->SetValue(ValueOf(index));
    }
    SetPageIndex(index);
}

void SpriteScrollPage::StopTween() {
    tweener_.Kill();
    // Also takes off the handler that `ReturnToPage` leaves on the area, which would otherwise
    // pull later scrolling back to the old page.
    if (scroll_) scroll_->OnScroll.Remove(this);
}

Vec2 SpriteScrollPage::GridSize() const {
    // The margin lies between cells, so one is taken off: 3 cells of 2 with a margin of 1 make 3 *
    // 3 - 1 = 8.
    return (levelSize + packageMargin) * Vec2(packageWidth, packageHeight) - packageMargin;
}

SceneObject& SpriteScrollPage::PageObject(int index) const {
    // On page 4 the three reused objects hold pages 3, 4 and 5, so index 5 gives place 2. An index
    // further away makes `at` throw.
    return *pages_.at(static_cast<size_t>(designInEditor ? index : index - pageIndex_ + 1));
}

void SpriteScrollPage::LayOut(float pageLength) {
    StopTween();
    scroll_->SetVisibleAreaLength(pageLength);
    scroll_->SetContentLength(pageLength * static_cast<float>(pageCount_));
    scroll_->SetValue(ValueOf(pageIndex_));
    UpdatePages();
}

// Until there are that many.
void SpriteScrollPage::CreatePages(int count) {
    SceneObject& content = *scroll_->contentContainer;
    while (std::ssize(pages_) < count) {
        SceneObject& page = pageTemplate ? pageTemplate->Clone(&content) : content.AddChild("Page");
        SceneObjectExt::GetOrCreateComponent<PackagePage>(page).Reset(*this);
        pages_.emplace_back(page);
    }
}

void SpriteScrollPage::UpdatePages() {
    if (pageCount_ > 0) CreatePages(designInEditor ? pageCount_ : kReusedPageCount);
    // On page 0 with a length of 10 the reused objects become Page-1, Page0 and Page1 at x = -10,
    // 0 and 10; the one that stands for no page is switched off.
    int index = designInEditor ? 0 : pageIndex_ - 1;
    for (const Ref<SceneObject>& page : pages_) {
        page->SetName("Page" + std::to_string(index));
        TransformExt::SetLocalPositionX(page->transform(),
                                        scroll_->VisibleAreaLength() * static_cast<float>(index));
        page->SetActive(HasPage(index++));
    }
}

void SpriteScrollPage::Invalidate() {
    if (!scroll_) return;
    if (designInEditor && autoDeactivePage) {
        for (int index = 0; index < pageCount_; ++index) {
            if (std::abs(index - pageIndex_) > 1) PageObject(index).SetActive(false);
        }
    }
    for (const int offset : {0, -1, 1}) {
        if (HasPage(pageIndex_ + offset)) FillPage(pageIndex_ + offset);
    }
}

void SpriteScrollPage::FillPage(int index) {
    SceneObject& page = PageObject(index);
    page.SetActive(true);
    if (pageListener_) pageListener_->OnUpdatePage(*this, page, index);
    if (!designInEditor && levelListener_) FillCells(page, index);
}

void SpriteScrollPage::FillCells(SceneObject& page, int index) {
    const auto* grid = page.GetComponent<PackagePage>();
    const int cellCount = grid ? grid->packageWidth * grid->packageHeight : 0;
    bool active = false;
    for (int place = 0; place < cellCount; ++place) {
        SceneObject* cell = grid->Item(place);
        if (!cell) continue;
        // Cells are numbered through all pages: place 4 on page 2 of 6-cell pages is 2 * 6 + 4 =
        // 16.
        levelListener_->OnUpdateLevel(*this, *cell, index, index * cellCount + place, active);
        cell->SetActive(active);
    }
}

// The background also goes down when a dragging finger comes back over it, which is no new press.
void SpriteScrollPage::OnPress() {
    if (pageCount_ < 2 || press_) return;
    // Catches a page still on its way; if the finger then lifts without moving, `ReturnToPage`
    // completes the turn.
    StopTween();
    press_ = Press{scroll_->Value(), Time::RealTime()};
}

void SpriteScrollPage::OnRelease() {
    if (!press_) return;
    const Press press = *std::exchange(press_, std::nullopt);
    const float move = scroll_->Value() - press.downValue;
    if (move == 0) {
        ReturnToPage();
        return;
    }
    // With 0.25 per page and a `movementSensitivity` of 0.2, a slow drag counts beyond 0.05; an
    // `accelerationSensitivity` of 2 then asks a flick for 0.1 per second.
    const float threshold = std::min(1.0f, valuePerPage() * movementSensitivity);
    const PageSnapRule rule{.flickSeconds = accelerationThresholdTime,
                            .flickSpeed = threshold * accelerationSensitivity,
                            .slowTravel = threshold};
    PageDrag drag{.startPage = pageIndex_,
                  .travel = move,
                  .seconds = static_cast<float>(Time::RealTime() - press.time)};
    // Screen-wide pages turn one at a time however far the drag went; others may pass several.
    drag.reachedPage = pageLengthIsScreen ? drag.neighbourPage() : ClosestPage();
    const int index = rule.Choose(drag, pageCount_);
    // The way already dragged shortens the tween: a move of 0.1 with 0.25 per page leaves 0.6 of
    // `kTurnSeconds`.
    GoTo(index, kTurnSeconds * Clamp01(1 - std::abs(move) / valuePerPage()));
    if (index != pageIndex_) SetPageIndex(index);
}

// Half-way between two pages it is the even one.
int SpriteScrollPage::ClosestPage() const {
    // Without a gap there is nothing to divide by. With a gap of 4, an offset of 11 is 2.75 pages
    // and gives 3; `Choose` clamps the upper end.
    if (pageGap_ <= 0) return pageIndex_;
    return std::max(0, static_cast<int>(std::nearbyint(scroll_->ContentContainerOffset().x / pageGap_)));
}

void SpriteScrollPage::ReturnToPage() {
    const float target = ValueOf(pageIndex_);
    if (scroll_->Value() != target) {
        TweenTo(target, kTurnSeconds * std::abs(scroll_->Value() - target) / valuePerPage());
        return;
    }
    const float distance = scroll_->ContentContainerOffset().x;
    // Three pages of 10 allow offsets from 0 to 20. One of -2 while the value is on target means
    // that the area is overstretched.
    if (distance >= 0 && distance <= scroll_->ContentLength() - scroll_->VisibleAreaLength()) return;
    // The stretched rubber band springs back by itself, but its momentum must stop on the page.
    scroll_->OnScroll.Add(this, [this, target](SpriteScrollableArea& area) {
        if (area.Value() == target) return;
        StopTween();
        area.SetValue(target);
    });
}

void SpriteScrollPage::TweenTo(float value, float seconds) {
    StopTween();
    tweener_ = Tweens::To(
                   this, [this] { return scroll_->Value(); }, [this](float now) { scroll_->SetValue(now); },
                   value, seconds)
                   .SetEase(Ease::OutQuad)
                   .OnComplete([this] { OnCompleteSwipe(); });
}

void SpriteScrollPage::OnCompleteSwipe() {
    // A turn from page 1 to page 2 sends 1, the page that was left, and only then stores 2 for the
    // next time.
    if (eventListener) eventListener->SendMessage("OnCompleteSwipe", prevPageIndex_, Receiver::Optional);
    prevPageIndex_ = pageIndex_;
}

void SpriteScrollPage::UpdateIcons() {
    if (pageIconAlign == PAGE_ICON_ALIGN::DISABLE || !activePageIcon || !deactivePageIcon) return;
    if (!iconsParent_) iconsParent_ = object().AddChild("PageIcons");
    const float side = pageIconAlign == PAGE_ICON_ALIGN::TOP ? 1 : -1;
    TransformExt::SetLocalPositionY(iconsParent_->transform(), side * (iconMargin + PageHeight() / 2));

    if (!activeIcon_) activeIcon_ = activePageIcon->Clone(iconsParent_.get());
    while (std::ssize(inactiveIcons_) < pageCount_ - 1) {
        inactiveIcons_.emplace_back(deactivePageIcon->Clone(iconsParent_.get()));
    }
    const auto place = [this](SceneObject& icon, int index) {
        PlaceIcon(icon, iconOffset * (static_cast<float>(index) - static_cast<float>(pageCount_) / 2),
                  HasPage(index));
    };
    place(*activeIcon_, pageIndex_);
    int index = 0;
    for (const Ref<SceneObject>& icon : inactiveIcons_) {
        // With index 1 of 4 pages current, the inactive icons take 0, 2 and 3. Icons left from a
        // larger count get indices past the end and are hidden.
        if (index == pageIndex_) ++index;
        place(*icon, index++);
    }
}

float SpriteScrollPage::PageHeight() const {
    // Custom pages are measured by their renderer; with neither that nor a grid the height is 0
    // and the icons stand at `iconMargin`.
    if (designInEditor && HasPage(pageIndex_)) {
        if (const auto* renderer = PageObject(pageIndex_).GetComponent<Renderer>())
            return renderer->bounds().size().y;
    }
    return useLevelPackage ? GridSize().y : 0;
}

}  // namespace pinloop
