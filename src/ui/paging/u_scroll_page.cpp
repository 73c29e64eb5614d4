/*
 * Centres one page at a time by moving the content. Pages are laid out from the content's left
 * edge, so the place where a page is centred is its own x with the sign turned. Index calls and
 * finished drags set that place as the destination, and the frame update glides there unless a
 * drag is under way. Changes of the scroll value lead to the visibility check, which raises the
 * page events and then switches the indicators. Waking comes first, because pages can be held only
 * once the content is known.
 */
#include "ui/paging/u_scroll_page.h"

#include "engine/input/input.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "ui/paging/page_snapping.h"

namespace pinloop {
namespace {

// Canvas units. Rounding must neither keep the content from arriving nor bring a touching page into view.
constexpr float kTolerance = 0.01f;
// Keeps the division in `EndDrag` finite when a frame took no time.
constexpr float kShortestFrameSeconds = 1e-4f;

Vec2 SizeOf(const PictureRef& picture) { return picture ? picture->pixelSize() : Vec2(0); }

canvas::Image& AddImage(SceneObject& parent, std::string name, const PictureRef& picture) {
    SceneObject& object = RectTransform::Add(parent, std::move(name), {0, 0}, SizeOf(picture)).object();
    auto& image = object.AddComponent<canvas::Image>();
    image.picture = picture;
    return image;
}

}  // namespace

void UScrollPage::Describe(TypeInfo& type) {
    type.Property("CurrentIndex", &UScrollPage::CurrentIndex, &UScrollPage::SetCurrentIndex)
        .Method("MoveNext", &UScrollPage::MoveNext)
        .Method("MovePrev", &UScrollPage::MovePrev);
}

void UScrollPage::Awake() {
    scrollRect_ = object().GetComponent<canvas::ScrollRect>();
    view_ = object().GetComponent<RectTransform>();
    if (!scrollRect_ || !scrollRect_->content) {
        Log::Error("UScrollPage.Start : Content is null.");
        return;
    }
    // `Update` moves the content by itself, so the scroll view must neither coast on after a
    // release nor pull the content back to its bounds.
    scrollRect_->inertia = false;
    scrollRect_->movementType = canvas::ScrollRect::MovementType::Unrestricted;
    content_ = scrollRect_->content;
    // At x 0 the content's left edge lies on its parent's centre, so a page that is 160 from that
    // edge is centred when the content stands at -160.
    content_->pivot = Pivot::kLeft;
    content_->anchorMin = content_->anchorMax = Pivot::kCenter;
    for (const SceneObject* child : content_->object().children()) {
        if (auto* page = child->GetComponent<RectTransform>()) Adopt(*page);
    }
    // The jump reads the page positions, so the layout has to come first.
    LayOutPages();
    JumpToClosestPage();
    BuildIndicators();
}

void UScrollPage::OnEnable() {
    if (!content_) return;
    scrollRect_->onValueChanged.Add(this, [this](Vec2) { CheckVisiblePages(); });
    // Catches up with scrolling that happened while nothing listened. Pages that were already
    // reported as visible are not reported again.
    CheckVisiblePages();
}

void UScrollPage::Update() {
    // A drag that a list inside the pager handed up never ends if that list goes away.
    if (drag_ && !Input::PointerHeld()) EndDrag();
    // During a drag the content follows the pointer, and the glide would pull against it.
    if (!content_ || drag_) return;
    Vec2& position = content_->anchoredPosition;
    // At a speed of 10 and a frame of 0.02 seconds this covers a fifth of the way: 100 units left
    // become 80.
    position = Lerp(position, destination_, transferSpeed * Time::DeltaTime());
    if (glm::distance(position, destination_) < kTolerance) position = destination_;
}

void UScrollPage::OnDisable() {
    if (scrollRect_) scrollRect_->onValueChanged.Remove(this);
    // The drag is dropped without choosing a page, so the next glide heads for the destination
    // that was set before it.
    drag_.reset();
}

// The copy finds its pages when it wakes.
void UScrollPage::OnCopied(const CopyMap& copies) {
    // Without content, `Update` and `OnPointer` do nothing, which keeps the copy from moving the
    // original's pages.
    content_ = nullptr;
    pages_.clear();
    visiblePages_.clear();
    drag_.reset();
    const Ref<canvas::ToggleGroup> originalRow = indicatorRoot_;
    copies.Relink(indicatorRoot_);
    for (Ref<canvas::Toggle>& indicator : indicators_) copies.Relink(indicator);
    // An unchanged reference means that the row was not copied along and still serves the
    // original. Forgetting it lets `BuildIndicators` make a new one.
    if (indicatorRoot_ != originalRow) return;
    indicatorRoot_ = nullptr;
    indicators_.clear();
}

int UScrollPage::CurrentIndex() const {
    if (!content_) {
        Log::Error("UScrollPage.CurrentIndex : Content is null.");
        return -1;
    }
    // The sum is 0 for a centred page. With pages at 50 and 160 and the content at -120 the
    // distances are 70 and 40, so the index is 1. On a tie the lower index wins.
    const auto closest = std::ranges::min_element(pages_, {}, [this](const Ref<RectTransform>& page) {
        return std::abs(page->anchoredPosition.x + content_->anchoredPosition.x);
    });
    return closest == pages_.end() ? -1 : static_cast<int>(closest - pages_.begin());
}

void UScrollPage::SetCurrentIndex(int index) {
    // This also covers the -1 that `CurrentIndex` gives for an empty pager, and a missing content,
    // since pages are held only after it is set.
    if (!HasPage(index)) return;
    MoveTo(index);
    content_->anchoredPosition = destination_;
}

void UScrollPage::MoveTo(int index) {
    if (HasPage(index)) destination_ = Page(index).anchoredPosition * Vec2(-1, 1);
}

// The pager must have woken with content. The new page goes last and the content grows to the
// right, so the view stays where it is; only a first page needs a jump.
void UScrollPage::AddPage(RectTransform& page) {
    page.object().SetParent(&content_->object(), Keep::LocalPose);
    Adopt(page);
    LayOutPages();
    if (PageCount() == 1) SetCurrentIndex(0);
    BuildIndicators();
    CheckVisiblePages();
}

RectTransform* UScrollPage::RemovePage(int index) {
    if (!HasPage(index)) {
        Log::Error("UScrollPage.RemovePage : Out of index");
        return nullptr;
    }
    RectTransform& page = Page(index);
    pages_.erase(pages_.begin() + index);
    page.object().SetParent(nullptr, Keep::LocalPose);
    LayOutPages();
    // The pages behind the removed one have moved up, so the content no longer stands on a page's
    // centre.
    JumpToClosestPage();
    BuildIndicators();
    CheckVisiblePages();
    return &page;
}

void UScrollPage::Adopt(RectTransform& page) {
    page.pivot = Pivot::kCenter;
    // Together with the centred pivot, this makes the anchored x the distance from the content's
    // left edge to the page's centre, which the layout and `CurrentIndex` count on.
    page.anchorMin = page.anchorMax = Pivot::kLeft;
    pages_.emplace_back(page);
}

void UScrollPage::LayOutPages() {
    if (pages_.empty()) {
        // The destination is reset too, or `Update` would glide back to where the last page was.
        destination_ = content_->anchoredPosition = {0, 0};
        content_->sizeDelta = viewSize();
        return;
    }
    const float halfView = viewSize().x / 2;
    // Half a view is left before the first centre and after the last. A view and three pages 100
    // wide with a gap of 10 give centres at 50, 160 and 270 and a content width of 320.
    float x = halfView;
    for (const Ref<RectTransform>& page : pages_) {
        page->anchoredPosition = {x, 0};
        x += page->rect().width() + static_cast<float>(pageGap);
    }
    content_->sizeDelta = {halfView + pages_.back()->anchoredPosition.x, viewSize().y};
}

bool UScrollPage::OnPointer(const PointerEvent& event) {
    if (!content_) return false;
    // `Update` may have ended the drag already.
    if (event.type == PointerEventType::EndDrag && drag_) EndDrag();
    if (event.type != PointerEventType::BeginDrag) return false;
    drag_ = Drag{CurrentIndex(), content_->anchoredPosition.x, Time::RealTime()};
    return true;
}

void UScrollPage::EndDrag() {
    const Drag ended = *std::exchange(drag_, std::nullopt);
    const int closest = CurrentIndex();
    // A drag that brought another page closest has made its choice; only a shorter one is tested
    // as a swipe.
    if (closest != ended.beginIndex) {
        MoveTo(closest);
        return;
    }
    // The threshold is given per frame and the rule takes a speed: 5 units in a frame of 0.02
    // seconds become 250 per second.
    const PageSnapRule rule{
        .flickSeconds = swipeTimeThreshold,
        .flickSpeed = swipeMoveThreshold / std::max(Time::DeltaTime(), kShortestFrameSeconds)};
    // Travel is positive when the content went left, towards later pages: from -50 to -90 it is
    // 40.
    const PageDrag drag{.startPage = closest,
                        .reachedPage = closest,
                        .travel = ended.downValue - content_->anchoredPosition.x,
                        .seconds = static_cast<float>(Time::RealTime() - ended.pressTime)};
    MoveTo(rule.Choose(drag, PageCount()));
}

// Measured from the anchored positions, which unlike the transforms are up to date before the canvas's
// layout.
bool UScrollPage::IsInView(const RectTransform& page) const {
    // The two positions add up to the page's centre as seen from the view's: -160 and 160 give 0,
    // a centred page.
    const Rect area = page.rect().Moved(content_->anchoredPosition + page.anchoredPosition);
    const Vec2 overlap = area.Intersection(Rect::FromSize(viewSize())).size();
    return overlap.x > kTolerance && overlap.y > kTolerance;
}

void UScrollPage::CheckVisiblePages() {
    std::vector<VisiblePage> now;
    for (int index = 0; index < PageCount(); ++index) {
        if (IsInView(Page(index))) now.push_back({index, Page(index)});
    }
    // Both lists are local, because a listener may add or remove pages.
    const std::vector<VisiblePage> before = std::exchange(visiblePages_, now);
    // Entries are matched by page and not by index, so a page that only moved up after a removal
    // raises nothing.
    const auto report = [](const auto& event, const auto& pages, const auto& except) {
        for (const VisiblePage& entry : pages) {
            const bool excepted = std::ranges::find(except, entry.page, &VisiblePage::page) != except.end();
            if (entry.page && !excepted) event.Raise(entry.index, *entry.page);
        }
    };
    report(onAppearPage, now, before);
    report(onDisappearPage, before, now);
    UpdateIndicators();
}

void UScrollPage::BuildIndicators() {
    if (!useIndicator) return;
    if (!indicatorRoot_) indicatorRoot_ = CreateIndicatorRow();
    const Vec2 size = SizeOf(indicatorSelected);
    while (indicators_.size() < pages_.size()) indicators_.emplace_back(CreateIndicator(size));
    for (; indicators_.size() > pages_.size(); indicators_.pop_back()) indicators_.back()->object().Destroy();

    // Three pages and a picture 20 wide give the positions -30, -10 and 10.
    float x = -size.x * static_cast<float>(PageCount()) / 2;
    for (const Ref<canvas::Toggle>& indicator : indicators_) {
        indicator->object().GetComponent<RectTransform>()->anchoredPosition = {x, 0};
        x += size.x;
    }
}

canvas::ToggleGroup& UScrollPage::CreateIndicatorRow() const {
    const float side = indicatorPosition == INDICATOR_POSITION::TOP ? 1 : -1;
    // The row is a sibling of the pager, so it does not scroll with the content.
    SceneObject& row = SceneObject::Create("Indicators", object().parent());
    row.AddComponent<RectTransform>().anchoredPosition = {
        0, view_->anchoredPosition.y + side * (viewSize().y / 2 + indicatorFromScroll)};
    return row.AddComponent<canvas::ToggleGroup>();
}

canvas::Toggle& UScrollPage::CreateIndicator(Vec2 size) const {
    SceneObject& indicator = RectTransform::Add(indicatorRoot_->object(), "Indicator", {0, 0}, size).object();
    SceneObject& background = AddImage(indicator, "Background", indicatorUnselected).object();
    auto& toggle = indicator.AddComponent<canvas::Toggle>();
    toggle.checkmark = AddImage(background, "Mark", indicatorSelected);
    toggle.SetOn(false);
    // An indicator only shows the current page and cannot be used to choose one.
    toggle.SetInteractable(false);
    toggle.SetGroup(indicatorRoot_.get());
    return toggle;
}

// The group switches the others off.
void UScrollPage::UpdateIndicators() const {
    // Returning here also spares a pager without content the error that `CurrentIndex` logs.
    if (indicators_.empty()) return;
    // With no page, -1 turns into the largest `size_t` and fails the range test below.
    const auto current = static_cast<size_t>(CurrentIndex());
    if (current < indicators_.size()) indicators_[current]->SetOn(true);
}

}  // namespace pinloop
