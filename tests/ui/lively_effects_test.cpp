/*
 * Checks two effects that animate scale, and above all that neither loses the scale an object had
 * at rest. The pudding test follows one swinging sprite through repeat, disable and single play.
 * The chain tests open a panel of buttons that pop in row by row, each button also carrying a
 * press tween that works on the same scale. Resting scales other than 1 expose an effect that
 * restores a fixed value.
 */
#include "ui/effects/chain_pop_builder.h"
#include "ui/effects/pudding_animation.h"
#include "ui/feedback/button_tween.h"
#include "ui/item_stage.h"

namespace pinloop {
namespace {

Vec3 ScaleOf(const SceneObject& object) { return object.transform().localScale(); }

using PuddingTest = ItemStage;

TEST_F(PuddingTest, ItSwingsBetweenItsOwnScaleAndTheTargetsUntilItIsDisabled) {
    SceneObject& object = screen_.AddChild("pudding");
    object.AddComponent<SlicedSprite>("ui/rounded").SetSize(Vec2(4));
    object.transform().SetLocalScale(Vec3(2));
    PuddingAnimation::Do(object);
    SaveScreenshot("pudding_at_rest");
    Advance(0.3f);
    SaveScreenshot("pudding_swinging");
    Advance(0.3f);
    // The x scale reaches 1.02 after 0.6 s and is back at 2 after 1.2 s, while y reaches 0.97 a
    // tenth of a second behind x.
    EXPECT_NEAR(ScaleOf(object).x, 1.02f, 1e-3);
    SaveScreenshot("pudding_turning");
    Advance(0.1f);
    EXPECT_NEAR(ScaleOf(object).y, 0.97f, 1e-3);
    Advance(0.5f);
    EXPECT_NEAR(ScaleOf(object).x, 2, 1e-3);
    Advance(0.3f);
    // This falls inside the second swing, so disabling has to put the exact scale back, and the
    // five frames show that nothing moves it afterwards.
    object.SetActive(false);
    Step(5);
    EXPECT_EQ(ScaleOf(object), Vec3(2));

    object.GetComponent<PuddingAnimation>()->playOnce = true;
    object.SetActive(true);
    Advance(0.7f);
    EXPECT_THAT(ScaleOf(object), IsNear(Vec3(1.02f, 0.97f, 2), 0.1f));
    // That makes 1.7 s since enabling. A repeating swing would be close to its target again, so a
    // scale of 2 shows that it played once.
    Advance(1);
    EXPECT_EQ(ScaleOf(object), Vec3(2));
}

class ChainPopTest : public ItemStage {
protected:
    ChainPopTest() {
        // The panel stays off while it is filled, so the builder starts only when a test opens it
        // with every button in place.
        panel_.SetActive(false);
        builder_ = panel_.AddComponent<ChainPopBuilder>();
        const std::pair<const char*, Vec2> places[] = {
            {"low", {0, -3}}, {"left", {-2, 3}}, {"right", {2, 3}}, {"middle", {0, 0}}, {"still", {0, 6}}};
        for (const auto& [name, at] : places) {
            SpriteUIItem& item = AddButton(name, panel_, at);
            item.transform().SetLocalScale(Vec3(1.2f));
            item.object().AddComponent<ButtonTween>(item);
        }
        builder_->popIntervalSec = 0.1f;
        builder_->ignoreList = {panel_.Find("still")->transform()};
        // No test switches this button on again; the later tap on it relies on the builder doing
        // so when its row comes.
        panel_.Find("low")->SetActive(false);
    }

    float Size(const char* name) const { return ScaleOf(*panel_.Find(name)).x; }
    void ExpectAllAtRest() const {
        for (const char* name : {"left", "right", "middle", "low"}) EXPECT_EQ(Size(name), 1.2f) << name;
    }

    SceneObject& panel_ = screen_.AddChild("panel");
    Ref<ChainPopBuilder> builder_;
};

TEST_F(ChainPopTest, RowsPopFromTheTopAndTheItemsKeepTheirRestingScale) {
    panel_.SetActive(true);
    // With 0.1 s between rows, the top row is 0.15 s into its pop and the middle one 0.05 s, while
    // "low" is not due before 0.2 s. "still" is the highest but is on the ignore list, so it keeps
    // its scale.
    Advance(0.15f);
    SaveScreenshot("chain_pop");
    EXPECT_EQ(Size("still"), 1.2f);
    EXPECT_EQ(Size("left"), Size("right"));
    EXPECT_GT(Size("left"), Size("middle"));
    EXPECT_GT(Size("middle"), 0);
    EXPECT_FALSE(panel_.Find("low")->activeSelf());
    Advance(1);
    ExpectAllAtRest();

    Tap("low");
    Advance(2);
    EXPECT_THAT(messages_.Take(), testing::HasSubstr("click:low"));
    ExpectAllAtRest();
}

TEST_F(ChainPopTest, ItLooksAgainForItemsThatComeRightAfterIt) {
    SceneObject& late = screen_.AddChild("late");
    late.AddComponent<ChainPopBuilder>();
    // The builder was added to an active object with no items yet. A scale under 0.5 three frames
    // later shows that it found the newcomer and began its pop.
    const SceneObject& item = AddButton("item", late, {0, 0}).object();
    Step(3);
    EXPECT_LT(ScaleOf(item).x, 0.5f);
}

TEST_F(ChainPopTest, BeingDisabledInAPopOrABumpChangesNoRestingScale) {
    builder_->direction = ChainPopBuilder::Y_DIRECTION::UP;
    panel_.SetActive(true);
    Step(3);
    EXPECT_GT(Size("low"), Size("middle"));
    // Each pass interrupts the pop at another moment and expects every button at 1.2 at once. The
    // stop after the 0.25 s wait is the one below the loop, judged by where the buttons finally
    // rest.
    for (const float seconds : {0.0f, 0.1f, 0.25f}) {
        builder_->SetEnabled(false);
        ExpectAllAtRest();
        builder_->SetEnabled(true);
        Advance(seconds);
    }
    builder_->SetEnabled(false);
    builder_->SetEnabled(true);
    Advance(1);
    ExpectAllAtRest();
}

}  // namespace
}  // namespace pinloop
