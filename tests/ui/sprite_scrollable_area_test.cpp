/*
 * Drives a vertical list by finger, wheel and direct calls, and checks its offset, its scroll bar
 * and the messages of a tile inside it. The fixture shows 10 units of a 40 unit content, so the
 * offset rests between 0 and 30. Inside that range it follows the finger one to one, while past an
 * end it resists unless the range is limited. Many tests make several gestures on the same list,
 * so later expectations build on the offset left by earlier ones.
 */
#include "ui/scrolling/sprite_scrollable_area.h"

#include "ui/feedback/button_tween.h"
#include "ui/item_stage.h"

namespace pinloop {
namespace {

using Axes = SpriteScrollableArea::Axes;

constexpr float kVisible = 10;
constexpr float kRange = 30;

class ScrollTest : public ItemStage {
protected:
    ScrollTest() {
        area_.OnScroll.Add(Owner::Nobody(), [this](SpriteScrollableArea&) { ++scrollEvents_; });
        Step();
    }

    static SpriteScrollableArea& AddArea(SceneObject& parent, Axes axes) {
        const auto build = [axes](SceneObject& object) {
            object.transform().SetLocalPosition({0, 0, -1});
            // Touches register up to 8 units above and below the centre, more than the visible
            // length. The tests use x = 4 to touch the list beside the tile, and y = 10 to be
            // outside it.
            object.AddComponent<BoxCollider>(Vec3(11, 16, 0.2f));
            auto& area = object.AddComponent<SpriteScrollableArea>();
            area.backgroundUIItem = object.AddComponent<SpriteUIItem>();
            // Together with isChildOfAnotherUIItem on the tile, this lets a press that begins on a
            // tile also reach the area. Without the pair, a drag could not start on a tile. The
            // area is marked as a child as well because one area can be nested in another.
            area.backgroundUIItem->registerPressFromChildren = true;
            area.backgroundUIItem->isChildOfAnotherUIItem = true;
            area.contentContainer = object.AddChild("Content");
            area.scrollAxes = axes;
            // A nested horizontal row gets no bar of its own, so looking up the thumb by name
            // finds that of the outer list.
            area.createAutoScrollBar = axes == Axes::YAxis;
            area.SetVisibleAreaLength(kVisible);
            area.SetContentLength(kVisible + kRange);
        };
        return *SceneObject::Build("Area", &parent, build).GetComponent<SpriteScrollableArea>();
    }

    SpriteUIItem& AddTile(Vec2 at) {
        return AddButton("tile", *area_.contentContainer, at, [](SpriteUIItem& item) {
            item.isChildOfAnotherUIItem = true;
            // With hover off the tile holds back its down message until the finger rests or lifts,
            // so a drag can become a scroll without pressing the tile first.
            item.isHoverEnabled = false;
            item.object().AddComponent<ButtonTween>(item);
        });
    }

    // Leaves the finger down.
    void Pull(float fromY, float toY, int frames = 10) {
        // The frame count sets the speed: the same distance in one or two frames is a flick, in
        // ten a calmer pull.
        Press(At(4, fromY));
        for (int i = 1; i <= frames; ++i) {
            MoveTo(At(4, Lerp(fromY, toY, static_cast<float>(i) / static_cast<float>(frames))));
        }
    }

    void TurnWheel(Vec2 pointer, float notches) {
        // A wheel event carries no position, so the pointer is moved first, without a press.
        backend().Send(FingerEvent{FingerEvent::Kind::Move, 0, pointer});
        backend().Send(WheelEvent{notches});
        Step();
    }

    float Distance() const { return area_.ContentContainerOffset().y; }
    static float BarAlpha() { return Object("center").GetComponent<Sprite>()->color.a; }

    SpriteScrollableArea& area_ = AddArea(screen_, Axes::YAxis);
    SpriteUIItem& tile_ = AddTile({0, -2});
    int scrollEvents_ = 0;
};

TEST_F(ScrollTest, AShortTravelClicksAndALongerOneScrolls) {
    Drag(At(0, -2), At(0, -2 + Millimeters(0.9f)));
    EXPECT_EQ(messages_.Take(), "down up click:tile release");
    EXPECT_EQ(Distance(), 0);

    Drag(At(0, -2), At(0, 2));
    EXPECT_THAT(messages_.Take(), testing::Not(testing::ContainsRegex("down|click")));
    // Not an exact 4, because the release may add some momentum.
    EXPECT_GE(Distance(), 4);
}

TEST_F(ScrollTest, ARestingFingerPressesATileEvenOnItsRim) {
    // The tile's edge lies at 1, so this touch is barely inside. It stays silent at first, sends
    // down once the finger has rested, and still ends in a click.
    Press(At(0.98f, -2));
    EXPECT_EQ(messages_.Take(), "");
    Advance(0.5f);
    EXPECT_EQ(messages_.Take(), "down");
    Release();
    EXPECT_EQ(messages_.Take(), "up click:tile release");
}

TEST_F(ScrollTest, AnOrdinaryButtonInTheListIsLetGoByAScroll) {
    tile_.isHoverEnabled = true;
    Drag(At(0, -2), At(0, 2));
    // With hover on, the press is sent at once and then withdrawn when scrolling begins: up and
    // release arrive, but no click. The collider also returns to its normal size.
    EXPECT_EQ(messages_.Take(), "down up release");
    EXPECT_EQ(tile_.downColliderSize().x, kButtonSide);
    EXPECT_NEAR(Distance(), 4, 0.5f);
}

TEST_F(ScrollTest, TheDragGoesOnWhenItsTileIsDestroyedOrTheFingerLeavesTheArea) {
    Press(At(0, -2));
    tile_.object().Destroy();
    // The finger starts at -2, passes outside the area at 10 and ends at 3. The offset is the net
    // travel of 5, so nothing is lost on the way.
    for (const float y : {-2.0f, 0.0f, 10.0f, 5.0f, 3.0f}) MoveTo(At(0, y));
    EXPECT_NEAR(Distance(), 5, 0.01f);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(ScrollTest, AFlickIsCappedAndCoastsToRest) {
    Pull(-4, 4, 1);
    Release();
    // Eight units in one frame exceed the speed limit. The limit is in visible lengths per second,
    // so the first of 60 frames after release adds limit * 10 / 60.
    EXPECT_NEAR(Distance() - 8, SpriteScrollableArea::SWIPE_VEL_LIMIT * kVisible / 60, 0.05f);
    Advance(0.3f);
    EXPECT_EQ(BarAlpha(), 0.5f);
    Advance(5);
    EXPECT_EQ(Distance(), kRange);
    EXPECT_EQ(BarAlpha(), 0);
}

TEST_F(ScrollTest, APointerThatRestedThrowsNothingAndATouchStopsMomentum) {
    Pull(0, 2);
    // The pause makes the recent finger speed zero, so the release adds no momentum. The second
    // pull has no pause and does coast until the tap.
    Advance(0.2f);
    Release();
    Advance(1);
    EXPECT_NEAR(Distance(), 2, 0.01f);

    Pull(0, 2);
    Release();
    Step(5);
    const float caught = Distance();
    Tap(At(4, 0));
    Advance(1);
    EXPECT_EQ(Distance(), caught);
    EXPECT_EQ(BarAlpha(), 0);
}

TEST_F(ScrollTest, TheRubberBandResistsAndSpringsBack) {
    const float restingThumb = Object("center").transform().localScale().y;
    // The finger travels 17 units past the top, but the content yields little more than 3. Value
    // stays clamped at 0 meanwhile, and the thumb shrinks to show the overshoot.
    Pull(7, -10);
    EXPECT_NEAR(Distance(), -3.206f, 0.01f);
    EXPECT_EQ(area_.Value(), 0);
    EXPECT_LT(Object("center").transform().localScale().y, restingThumb);
    Step(10);
    Release();
    Advance(0.5f);
    EXPECT_NEAR(Distance(), 0, 0.2f);
    Advance(1);
    EXPECT_EQ(Distance(), 0);
    EXPECT_EQ(Object("center").transform().localScale().y, restingThumb);

    Pull(7, -10);
    // Deactivation in mid pull has to reset the overshoot at once, since no frames follow in which
    // it could spring back.
    screen_.SetActive(false);
    EXPECT_EQ(Distance(), 0);
}

TEST_F(ScrollTest, ALimitedRangeIsNeverLeft) {
    area_.limitScrollRange = true;
    // Checking inside the event catches a brief overshoot that the final position would not show.
    area_.OnScroll.Add(Owner::Nobody(), [this](SpriteScrollableArea&) {
        EXPECT_THAT(Distance(), testing::AllOf(testing::Ge(0), testing::Le(kRange)));
    });
    Pull(4, -4);
    Release();
    Pull(-4, 4, 2);
    Release();
    Advance(1);
    EXPECT_EQ(Distance(), kRange);
}

TEST_F(ScrollTest, ASecondFingerTakesOverWithoutAJump) {
    Input::SetMultiTouchEnabled(true);
    Pull(-4, -2);
    Press(At(-3, 5), 1);
    // The fingers are 7 units apart, yet handing over leaves the offset at 2. From then on the
    // second finger's own travel counts.
    Release(0);
    EXPECT_NEAR(Distance(), 2, 0.01f);
    MoveTo(At(-3, 6), 1);
    EXPECT_NEAR(Distance(), 3, 0.01f);
}

TEST_F(ScrollTest, OnlyOneOfTwoNestedAreasScrolls) {
    const SpriteScrollableArea& row = AddArea(*area_.contentContainer, Axes::XAxis);
    Press(At(4, 0));
    // The first sideways move gives the drag to the row. The later upward travel of 3 then leaves
    // the outer list alone.
    MoveTo(At(2, 0));
    MoveTo(At(1, 3));
    EXPECT_NEAR(row.contentContainer->transform().localPosition().x, -3, 0.01f);
    EXPECT_EQ(Distance(), 0);
}

TEST_F(ScrollTest, TheWheelScrollsTheListUnderTheMouse) {
    TurnWheel(At(0, -2), -2);
    EXPECT_NEAR(Distance(), 2, 0.01f);
    TurnWheel(At(0, 10), -1);
    EXPECT_NEAR(Distance(), 2, 0.01f);
    area_.scrollBar = nullptr;
    TurnWheel(At(4, 0), -1);
    // Without a bar one notch moves a tenth of the range, here 3 units, on top of the 2 already
    // scrolled.
    EXPECT_NEAR(Distance(), 2 + 0.1f * kRange, 0.01f);
    EXPECT_EQ(messages_.Take(), "");
}

TEST_F(ScrollTest, CodeMovesTheListWithOrWithoutAnEvent) {
    area_.SetScrollPercentWithoutEvent(1.5f);
    EXPECT_EQ(Distance(), kRange);
    EXPECT_EQ(scrollEvents_, 0);

    Pull(2, 0);
    scrollEvents_ = 0;
    // Setting the value ends the drag in progress, so the move that follows changes nothing and a
    // single event is counted.
    area_.SetValue(0.5f);
    MoveTo(At(4, -3));
    Release();
    EXPECT_EQ(Distance(), kRange / 2);
    EXPECT_EQ(scrollEvents_, 1);

    // The offset in units is kept when the content grows. Once the content just fits, the range is
    // 0, so pulls have no effect and the bar is hidden.
    area_.SetContentLength(100);
    EXPECT_NEAR(Distance(), kRange / 2, 0.01f);
    area_.SetContentLength(kVisible);
    Pull(0, 3);
    EXPECT_EQ(Distance(), 0);
    EXPECT_FALSE(area_.scrollBar->object().activeSelf());
}

TEST_F(ScrollTest, LengthsFollowLayouts) {
    // The area is off while its layout sources are assigned, so that it picks them up when
    // enabled.
    area_.SetEnabled(false);
    area_.backgroundLayoutItem = screen_.AddComponent<SpriteUILayout>();
    area_.contentLayoutContainer = screen_.AddComponent<SpriteUILayoutContainer>();
    area_.SetEnabled(true);
    area_.backgroundLayoutItem->Reshape({0, -2}, {5, 1});
    area_.contentLayoutContainer->SetInnerSize({3, 25});
    // The background's edges move by -2 and 1, which adds 3 to the visible length. The content
    // takes the inner height of 25 as it is.
    EXPECT_EQ(area_.VisibleAreaLength(), kVisible + 3);
    EXPECT_EQ(area_.ContentLength(), 25);
}

TEST_F(ScrollTest, LengthsAreMeasuredFromTheContentAndTheScreen) {
    AddTile({0, -19});
    backend().SetScreenSize({480, 840});
    Step();
    area_.CalculateContentAndVisibleLength(1, -0.5f);
    EXPECT_NEAR(area_.ContentLength(), 21.2f, 0.01f);
    EXPECT_NEAR(area_.VisibleAreaLength(), 10, 0.01f);
    // After the first measurement a new screen size is enough: the visible length is updated in
    // the next frame without another call.
    backend().SetScreenSize({480, 960});
    Step();
    EXPECT_NEAR(area_.VisibleAreaLength(), 11.5f, 0.01f);

    camera_.background = Colors::kCyan;
    Pull(0, 3);
    Advance(0.3f);
    SaveScreenshot("scroll_bar");

    // Away from its parent the area finds no camera, so it logs that and keeps the last visible
    // length.
    area_.object().SetParent(nullptr);
    area_.CalculateContentAndVisibleLength();
    EXPECT_EQ(Logged("scene camera not found"), 1);
    EXPECT_NEAR(area_.VisibleAreaLength(), 11.5f, 0.01f);
}

}  // namespace
}  // namespace pinloop
