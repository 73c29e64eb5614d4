/*
 * Drives a pager of three pages, and a list inside one of them, with swipes on a real canvas. The
 * fixture's members build the canvas and the pager in order, and the constructor then runs one
 * frame, so each test begins with page 0 in view. Swipes are given in canvas units, RestingPage
 * waits for the movement to end and turns the content's position into a page number, and `seen_`
 * collects the pages that came and went. AddList puts a vertical list over the first page, to see
 * which of the two scroll areas follows a finger.
 */
#include "engine/canvas/canvas.h"
#include "engine/data/resources.h"
#include "engine/render/screen.h"
#include "support/game_test.h"
#include "ui/paging/u_scroll_area.h"
#include "ui/paging/u_scroll_page.h"

namespace pinloop {
namespace {

using canvas::ScrollRect;

constexpr Vec2 kPageSize{600, 800};

class CanvasPagingTest : public GameTest {
protected:
    CanvasPagingTest() { Step(); }

    static RectTransform& AddPage(SceneObject& parent, int number) {
        RectTransform& page = RectTransform::Add(parent, "page" + std::to_string(number), {0, 0}, kPageSize);
        page.object().AddComponent<canvas::Image>("ui/panel");
        RectTransform::AddFilling(page.object(), "label")
            .object()
            .AddComponent<canvas::Text>(page.name(), 90);
        return page;
    }

    UScrollPage& AddPager() {
        SceneObject& view = RectTransform::Add(root_, "view", {0, 0}, kPageSize).object();
        // Inactive until its pages, indicators and handlers are all in place, so that the pager
        // wakes up complete and the report of the first page is heard.
        view.SetActive(false);
        view.AddComponent<ClipRegion>(Rect());
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.vertical = false;
        scroll.content = RectTransform::Add(view, "content", {0, 0}, {0, 0});
        for (const int number : {0, 1, 2}) AddPage(scroll.content->object(), number);
        auto& pager = view.AddComponent<UScrollPage>();
        pager.useIndicator = true;
        pager.indicatorFromScroll = 60;
        pager.indicatorSelected = Resources::LoadPicture("ui/checkbox_on");
        pager.indicatorUnselected = Resources::LoadPicture("ui/checkbox_off");
        pager.onAppearPage.Add(view, [this](int, RectTransform& page) { seen_ += "+" + page.name(); });
        pager.onDisappearPage.Add(view, [this](int, RectTransform& page) { seen_ += "-" + page.name(); });
        view.SetActive(true);
        return pager;
    }

    // A vertical list on the first page, with 400 to scroll.
    static UScrollArea& AddList() {
        SceneObject& view = RectTransform::AddFilling(Object("page0"), "list").object();
        auto& list = view.AddComponent<UScrollArea>();
        list.horizontal = false;
        list.content = RectTransform::Add(view, "rows", {0, 0}, kPageSize + Vec2(0, 400), Pivot::kTop);
        list.content->object().AddComponent<canvas::Image>();
        return list;
    }

    // In canvas units, from the middle.
    void Swipe(Vec2 by, int frames) {
        const Vec2 middle = Screen::Size() / 2.0f;
        // The canvas is scaled to fit the screen, so its scale turns canvas units into the pixels
        // that Drag expects.
        Drag(middle, middle + by * root_.transform().localScale().x, frames);
    }

    // The page that the pager comes to rest on.
    float RestingPage() {
        Advance(2);
        // Page centres lie half a page in from the content's left edge: x = -300 gives 0 and x =
        // -900 gives 1. A stop between two pages gives a fraction, which fails the comparison.
        return -Object("content").GetComponent<RectTransform>()->anchoredPosition.x / kPageSize.x - 0.5f;
    }

    // One mark per indicator, in order, with x for a visible checkmark: ".x." is the second page
    // of three.
    static std::string Indicators() {
        std::string marks;
        for (const auto* toggle : Object("Indicators").GetComponentsInChildren<canvas::Toggle>()) {
            marks += toggle->checkmark->enabled() ? 'x' : '.';
        }
        return marks;
    }

    // The order matters: AddPager uses `root_`, and the handlers it adds write to `seen_`.
    std::string seen_;
    SceneObject& root_ = Canvas::AddTo(SceneObject::Create("Canvas")).object();
    UScrollPage& pager_ = AddPager();
};

TEST_F(CanvasPagingTest, ADragSnapsToTheClosestPageAndAFlickTurnsOne) {
    const struct {
        float by;
        int frames;
        // Each swipe starts on the page where the one before it ended. A slow 200 of 600 springs
        // back, while a slow 400 passes the middle and turns the page. A fast 150 turns it too,
        // though it is only a quarter of the width, except at the first and last page, where there
        // is nowhere to go.
        float page;
    } swipes[] = {{150, 5, 0},  {-200, 40, 0}, {-50, 12, 0}, {-400, 40, 1},
                  {-150, 5, 2}, {-150, 5, 2},  {150, 5, 1}};
    for (const auto& swipe : swipes) {
        Swipe({swipe.by, 0}, swipe.frames);
        EXPECT_EQ(RestingPage(), swipe.page) << swipe.by << " in " << swipe.frames;
    }
    EXPECT_EQ(Indicators(), ".x.");
    Swipe({-250, 0}, 40);
    SaveScreenshot("canvas_pager");
}

TEST_F(CanvasPagingTest, ItReportsPagesInViewAndKeepsAnIndicatorForEach) {
    EXPECT_EQ(std::exchange(seen_, ""), "+page0");
    EXPECT_EQ(Object("Indicator").GetComponent<RectTransform>()->anchoredPosition.x, -120);
    // None of these three calls may move the pager: a tap on an indicator, a step back from the
    // first page, and an index just past the last one, 2.
    Tap(*Object("Indicators").children().back());
    pager_.MovePrev();
    pager_.MoveTo(3);
    EXPECT_EQ(RestingPage(), 0);
    EXPECT_EQ(Indicators(), "x..");

    pager_.MoveTo(2);
    EXPECT_EQ(RestingPage(), 2);
    // Page 1 is passed on the way, so it appears and disappears as well.
    EXPECT_EQ(std::exchange(seen_, ""), "+page1+page2-page0-page1");
    EXPECT_EQ(pager_.RemovePage(2)->name(), "page2");
    // The page it rested on is gone, so it falls back to the new last page.
    EXPECT_EQ(RestingPage(), 1);
    EXPECT_EQ(seen_, "+page1-page2");
    EXPECT_EQ(Indicators(), ".x");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(CanvasPagingTest, ItSurvivesLosingEveryPage) {
    // The pages take their images with them, so the pager gets its own for the swipe to land on.
    pager_.object().AddComponent<canvas::Image>();
    while (pager_.PageCount() > 0) pager_.RemovePage(0);
    Swipe({-150, 0}, 5);
    EXPECT_EQ(pager_.CurrentIndex(), -1);
    EXPECT_EQ(pager_.RemovePage(0), nullptr);
    // Only the call on the empty pager is reported. Emptying it and swiping it leave no error.
    EXPECT_THAT(Errors(), testing::ElementsAre("UScrollPage.RemovePage : Out of index"));

    // The index comes from the place in the pager, not from the name: "page7" is page 0 here.
    pager_.AddPage(AddPage(root_, 7));
    EXPECT_EQ(RestingPage(), 0);
    EXPECT_EQ(Indicators(), "x");
}

TEST_F(CanvasPagingTest, AListInAPageScrollsItsOwnWayAndHandsTheOtherUp) {
    const UScrollArea& list = AddList();
    // Mostly upwards, so the list takes the whole gesture and the sideways 40 does not reach the
    // pager.
    Swipe({-40, 120}, 30);
    const float atRelease = list.content->anchoredPosition.y;
    EXPECT_EQ(RestingPage(), 0);
    const float atRest = list.content->anchoredPosition.y;
    EXPECT_GT(atRest, atRelease + 50) << "it glides on";

    // Mostly sideways, so the pager turns the page and the list stays within 3 units of where it
    // was.
    Swipe({-150, 40}, 5);
    EXPECT_EQ(RestingPage(), 1);
    EXPECT_NEAR(list.content->anchoredPosition.y, atRest, 3);
}

TEST_F(CanvasPagingTest, AListSpringsBackFromItsEndsOrStopsAtThem) {
    UScrollArea& list = AddList();
    // Pulls the list down from its top, where there is nothing more to show. The content gives way
    // by less than the finger's 300 and then returns to the top, (0, 1).
    Swipe({0, -300}, 10);
    EXPECT_THAT(list.content->anchoredPosition.y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Advance(2);
    EXPECT_EQ(list.normalizedPosition(), Vec2(0, 1));

    list.movementType = ScrollRect::MovementType::Clamped;
    // The finger goes 700 up but only 400 can be scrolled, and a clamped list stops exactly there.
    Swipe({0, 700}, 10);
    EXPECT_EQ(list.content->anchoredPosition, Vec2(0, 400));
}

TEST_F(CanvasPagingTest, AToggleGroupKeepsOneOnUnlessItAllowsNone) {
    auto& group = *Object("Indicators").GetComponent<canvas::ToggleGroup>();
    // The group does not accept an empty choice, so the first toggle stays on. With
    // `allowSwitchOff`, the same call below leaves none.
    group.activeToggle()->SetOn(false);
    EXPECT_EQ(Indicators(), "x..");
    group.allowSwitchOff = true;
    group.activeToggle()->SetOn(false);
    EXPECT_EQ(group.activeToggle(), nullptr);
}

}  // namespace
}  // namespace pinloop
