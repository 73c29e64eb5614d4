/*
 * Exercises two pagers by simulated touch: a carousel that slides its item root, and a page strip
 * that moves the content of a scrollable area. Both fixtures finish configuring the tested object
 * before it starts work, one through a build callback and the other by keeping the object
 * inactive. The tests then drag, let time pass, and compare the index with the position of the
 * content. Callbacks append words to a string, so a test checks their order as well as their
 * number.
 */
#include "engine/render/text_mesh.h"
#include "ui/item_stage.h"
#include "ui/paging/package_page.h"
#include "ui/paging/scroll_view.h"
#include "ui/paging/sprite_scroll_page.h"
#include "ui/scrolling/sprite_scrollable_area.h"

namespace pinloop {
namespace {

class CarouselTest : public ItemStage {
protected:
    static constexpr float kSpacing = 4;

    CarouselTest() { Step(); }

    ScrollView& AddCarousel() {
        // The x of an item is computed before it is added, so the three items stand at 0, 4 and 8.
        // Showing item i therefore means a root at -4 * i, which is what the tests compare with
        // RootX.
        const auto build = [this](SceneObject& object) {
            object.AddComponent<BoxCollider>(Vec3(12, 4, 1));
            auto& view = object.AddComponent<ScrollView>();
            view.viewCamera = camera_;
            view.itemRoot = object.AddChild("root");
            for (const char* sign : {"signs/aries", "signs/leo", "signs/virgo"}) {
                const float x = kSpacing * static_cast<float>(view.items.size());
                view.items.emplace_back(view.itemRoot->AddChild("item", {x, 0, 0}));
                view.items.back()->AddComponent<Sprite>(sign);
            }
            view.onScrollBegin.Add(view, [this](ScrollView&) { heard_ += "begin "; });
            view.onScroll.Add(view, [this](ScrollView&) { heard_ += "scroll "; });
            view.onScrollEnd.Add(view, [this](ScrollView&) { heard_ += "end "; });
        };
        return *SceneObject::Build("carousel", &screen_, build).GetComponent<ScrollView>();
    }

    float RootX() const { return view_.itemRoot->transform().localPosition().x; }

    std::string heard_;
    // Must stay below heard_, because members are initialised in declaration order and the
    // listeners registered here append to that string. It also runs before the constructor body,
    // so the carousel already exists in the first Step.
    ScrollView& view_ = AddCarousel();
};

TEST_F(CarouselTest, AReleaseGoesOnBeyondAQuarterOfTheWayAndOtherwiseBack) {
    // Each drag starts at the index where the previous one ended. A quarter of the spacing is 1,
    // so -0.9 falls back and -1.1 moves on. From index 2 the last drag takes the root from -8 to
    // about -2.5, which is 1.5 beyond item 1, so it goes on to 0.
    const std::pair<Vec2, int> drags[] = {{{3, 0}, 0},     {{-0.9f, 0}, 0}, {{-1.1f, 0}, 1},
                                          {{-1.1f, 0}, 2}, {{-3, 0}, 2},    {{5.5f, 0}, 0}};
    for (const auto& [by, index] : drags) {
        Drag(At(0, 0), At(by.x, by.y), 22);
        Advance(2.5f);
        EXPECT_EQ(view_.GetScrollIndex(), index) << by.x;
        EXPECT_NEAR(RootX(), -kSpacing * static_cast<float>(index), 1e-4);
    }
}

TEST_F(CarouselTest, ItFollowsPastTheMarginResistsAtTheEndAndSwitchesInMidDrag) {
    view_.margin = 0.5f;
    // With no bounce time the root is in its final place as soon as the finger lifts, so the exact
    // comparison after Release needs no Advance.
    view_.bounceBackSpeed = 0;
    view_.targetObject = screen_;
    view_.messageScrollBegin = "OnDown";
    heard_.clear();
    Press(At(2, 0));
    // Pairs of finger x and expected root x, for a press at 2. Moving to 1.6 stays within the
    // margin of 0.5. Moving to 4 is a travel of 2, halved to 1 beyond the first item. At 0 the
    // root follows fully to -2. At -2.5 it has reached item 1 and holds at -4, and the last 0.5 is
    // counted from there.
    for (const Vec2& fingerAndRoot :
         {Vec2(1.6f, 0), Vec2(4, 1), Vec2(0, -2), Vec2(-2.5f, -4), Vec2(-3, -4.5f)}) {
        MoveTo(At(fingerAndRoot[0], 0));
        EXPECT_NEAR(RootX(), fingerAndRoot[1], 1e-3);
    }
    SaveScreenshot("carousel");
    Release();
    EXPECT_EQ(RootX(), -kSpacing);
    // One begin is followed by two ends here, so listeners must not rely on the two events coming
    // in pairs.
    EXPECT_EQ(heard_, "begin scroll scroll end end ");
    EXPECT_EQ(messages_.Take(), "down");
}

TEST_F(CarouselTest, APressThatSlidesOntoItMovesNothingAtFirst) {
    // The press lands above the collider, which is 4 high. The first move onto it shifts nothing
    // although the finger travelled 7 sideways. It becomes the starting point, and the next unit
    // of travel moves the root by 1.
    Press(At(4, 6));
    MoveTo(At(-3, 0));
    EXPECT_EQ(RootX(), 0);
    MoveTo(At(-4, 0));
    EXPECT_NEAR(RootX(), -1, 1e-3);
}

TEST_F(CarouselTest, ItsListMayShrinkAtAnyTime) {
    view_.SetScrollIndex(9, 0);
    EXPECT_EQ(view_.GetScrollIndex(), 2);
    for (const size_t count : {1, 0}) {
        Press(At(0, 0));
        MoveTo(At(2, 0));
        // The list shrinks while a drag is under way, so the release has to cope with an index
        // that may no longer exist. An index of -1 becomes 0 even when the list is empty.
        view_.items.resize(count);
        Release();
        view_.SetScrollIndex(-1, 0);
        EXPECT_EQ(view_.GetScrollIndex(), 0);
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

class PageListener final : public Component, public IScrollPage, public IScrollLevel {
public:
    static constexpr int kLevelCount = 140;

    // Registers the handler under its name, since it belongs to neither interface and is reached
    // by message.
    static void Describe(TypeInfo& type) { type.Method("OnCompleteSwipe", &PageListener::OnCompleteSwipe); }
    // Empties the record while returning it, so each expectation sees just what happened since the
    // previous call.
    std::string Take() { return std::exchange(heard_, ""); }

private:
    void OnChangedPage(SpriteScrollPage&, SceneObject& page, int) override {
        heard_ += "on:" + page.name() + " ";
    }
    void OnUpdatePage(SpriteScrollPage&, SceneObject& page, int) override { heard_ += page.name() + " "; }
    void OnUpdateLevel(SpriteScrollPage&, SceneObject& cell, int, int number, bool& active) override {
        cell.GetComponent<TextMesh>()->SetText(std::to_string(number));
        // The flag is an output: clearing it hides cells whose number lies past the last level.
        active = number < kLevelCount;
    }
    void OnCompleteSwipe(int from) { heard_ += "from:" + std::to_string(from); }

    std::string heard_;
};

class SpritePagerTest : public ItemStage {
protected:
    SpritePagerTest() {
        object_.AddComponent<BoxCollider>(Vec3(20, 12, 0.2f));
        area_.backgroundUIItem = object_.AddComponent<SpriteUIItem>();
        area_.contentContainer = object_.AddChild("content");
        area_.scrollAxes = SpriteScrollableArea::Axes::XAxis;
        pager_.pageCamera = camera_;
        pager_.eventListener = screen_;
        pager_.pageIconAlign = SpriteScrollPage::PAGE_ICON_ALIGN::BOTTOM;
        pager_.activePageIcon = AddTemplate("active", "ui/sparkle", 0.6f);
        pager_.deactivePageIcon = AddTemplate("inactive", "ui/circle", 0.25f);
    }

    SceneObject& AddInactive(const char* name) {
        SceneObject& made = screen_.AddChild(name);
        made.SetActive(false);
        return made;
    }

    SceneObject& AddTemplate(const char* name, const char* picture, float size) {
        SceneObject& made = AddInactive(name);
        made.AddComponent<Sprite>(picture).SetSize(Vec2(size));
        return made;
    }

    void WakeWithDesignedPages(int count) {
        for (int i = 0; i < count; ++i)
            pager_.customPages.emplace_back(area_.contentContainer->AddChild("page"));
        object_.SetActive(true);
        Step();
    }

    // Positive values drag the finger left, towards later pages, with the travel centred on the
    // screen: 0.25 of a 10 unit page runs from 1.25 to -1.25. Fewer frames over the same distance
    // make a faster swipe. The area must be awake, because its length sets the scale.
    void Swipe(float pages, int frames) {
        const float half = pages * area_.VisibleAreaLength() / 2;
        Drag(At(half, 0), At(-half, 0), frames);
    }

    float RestingPage() {
        // Two seconds let a running turn finish before the offset is converted to pages.
        Advance(2);
        return area_.ContentContainerOffset().x / area_.VisibleAreaLength();
    }

    // The order matters: object_ has to exist before the area and the pager are added to it, and
    // it is inactive so that the constructor and the tests can still set fields.
    PageListener& listener_ = screen_.AddComponent<PageListener>();
    SceneObject& object_ = AddInactive("pager");
    SpriteScrollableArea& area_ = object_.AddComponent<SpriteScrollableArea>();
    SpriteScrollPage& pager_ = object_.AddComponent<SpriteScrollPage>();
};

TEST_F(SpritePagerTest, AFifthOfAPageOrAFlickTurnsOnePage) {
    WakeWithDesignedPages(4);
    // Each swipe starts from the page reached before. Over 40 frames the distance decides: 0.15
    // falls back and 0.25 turns. Over 3 frames 0.08 is enough, yet 0.8 still turns a single page.
    // Swipes beyond either end stay put.
    const struct {
        float pages;
        int frames;
        int page;
    } swipes[] = {{-0.3f, 3, 0}, {0.15f, 40, 0}, {0.25f, 40, 1}, {0.08f, 3, 2},
                  {0.8f, 3, 3},  {0.5f, 3, 3},   {-0.08f, 3, 2}};
    for (const auto& swipe : swipes) {
        Swipe(swipe.pages, swipe.frames);
        EXPECT_NEAR(RestingPage(), swipe.page, 1e-4) << swipe.pages;
        EXPECT_EQ(pager_.PageIndex(), swipe.page);
    }
    EXPECT_FALSE(pager_.customPages[0]->activeSelf());
    EXPECT_TRUE(pager_.customPages[1]->activeSelf());

    pager_.GoToPrevPage();
    Step(5);
    Tap(At(0, 0));
    EXPECT_NEAR(RestingPage(), 1, 1e-4) << "a tap only interrupts the turn";

    // Page length follows the screen width, so the offset has to be rescaled for page 1 to remain
    // in view.
    backend().SetScreenSize({400, 960});
    EXPECT_NEAR(RestingPage(), 1, 1e-4);
    EXPECT_NEAR(area_.VisibleAreaLength(), camera_.screenExtents().width(), 1e-4);
}

TEST_F(SpritePagerTest, ShortPagesSnapToTheClosestHoweverFar) {
    pager_.pageLengthIsScreen = false;
    pager_.SetPageGap(3);
    WakeWithDesignedPages(6);
    Swipe(2.7f, 40);
    EXPECT_NEAR(RestingPage(), 3, 1e-4);
    // By distance alone 2.7 would round back to page 3, but the quick swipe still turns to 2.
    Swipe(-0.3f, 3);
    EXPECT_NEAR(RestingPage(), 2, 1e-4);
}

TEST_F(SpritePagerTest, ThreeReusedGridsAreFilledAsTheIndexMoves) {
    pager_.designInEditor = false;
    pager_.useLevelPackage = true;
    pager_.levelTemplate = AddTemplate("cell", "ui/button_round", 1.8f);
    pager_.levelTemplate->AddComponent<TextMesh>();
    pager_.levelSize = {1.8f, 1.8f};
    pager_.packageMargin = {0.2f, 0.2f};
    object_.SetActive(true);
    pager_.SetPageCount(6);
    pager_.ChangePage(4, false, 0);
    // The current page is filled first, then its neighbours, and the arrival is reported last.
    EXPECT_EQ(listener_.Take(), "Page4 Page3 Page5 on:Page4 ");
    pager_.GoToNextPage();
    Advance(0.25f);
    SaveScreenshot("sprite_pager");
    EXPECT_NEAR(RestingPage(), 5, 1e-4);
    // Page 5 is the last of six, so it has no following neighbour to fill.
    EXPECT_EQ(listener_.Take(), "Page5 Page4 on:Page5 from:0");
    pager_.GoToNextPage();
    EXPECT_EQ(listener_.Take(), "Page5 Page4 ");

    EXPECT_FALSE(area_.contentContainer->Find("Page6")->activeSelf());
    const auto& grid = *Object("Page5").GetComponent<PackagePage>();
    // Cells of 1.8 with a margin of 0.2 stand 2 apart. Five per row, centred on the page, run from
    // -4 to 4, so item 0 is top left and item 24 bottom right.
    EXPECT_THAT(grid.Item(0)->transform().position(), IsNear(Vec3(-4, 4, -1)));
    EXPECT_THAT(grid.Item(24)->transform().position(), IsNear(Vec3(4, -4, -1)));
    // With 25 cells a page, page 5 starts at level 125. Item 14 is level 139, the last below 140,
    // and item 15 is hidden.
    EXPECT_TRUE(grid.Item(14)->activeSelf() && !grid.Item(15)->activeSelf());
    EXPECT_EQ(grid.Item(25), nullptr);
    EXPECT_THAT(Object("PageIcons/active").transform().position(), IsNear(Vec3(1, -5.9f, 0)));
}

TEST_F(SpritePagerTest, NoPagesAndNoLengthDoNoHarm) {
    pager_.pageLengthIsScreen = false;
    WakeWithDesignedPages(0);
    for (const int count : {0, 3, 1, 0}) {
        pager_.SetPageCount(count);
        pager_.ChangePage(2, true, 0);
        Drag(At(2, 0), At(-2, 0), 2);
        Advance(1);
        // The requested index 2 is clamped to the last page, or to 0 when there are none. The
        // offset stays 0 even for three pages, since no page length was set.
        EXPECT_EQ(pager_.PageIndex(), std::max(count - 1, 0));
        EXPECT_EQ(area_.ContentContainerOffset().x, 0);
        // The subtree includes the PageIcons object itself, hence one more than the number of
        // pages.
        EXPECT_EQ(object_.Find("PageIcons")->Subtree().size(), count + 1);
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SpritePagerTest, WithoutACameraItWarnsAndStaysIdle) {
    pager_.pageCamera = nullptr;
    WakeWithDesignedPages(2);
    pager_.GoToNextPage();
    // The warning comes once, although both waking and a page change were attempted without a
    // camera.
    EXPECT_EQ(Logged("'Page Camera' must be set."), 1);
    EXPECT_EQ(listener_.Take(), "");
}

}  // namespace
}  // namespace pinloop
