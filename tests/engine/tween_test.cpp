/*
 * Moves one object with tweens and compares its position at chosen times with values worked out
 * from linear easing. Slide makes the basic tween and a shared counter records completions, so the
 * tests can tell a tween that finished from one that was killed or died with its owner. The easing
 * curves are checked on their own, without a game.
 */
#include "engine/tween/tween.h"

#include "support/game_test.h"

namespace pinloop {
namespace {

class TweenTest : public GameTest {
protected:
    Tween Slide(float x, float seconds) {
        return Tweens::LocalMove(*transform, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    float x() const { return transform->localPosition().x; }

    Ref<Transform> transform = SceneObject::Create("mover").transform();
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    const std::pair<Ease, float> atOneQuarter[] = {{Ease::Linear, 0.25f},        {Ease::InQuad, 0.0625f},
                                                   {Ease::OutQuad, 0.4375f},     {Ease::InOutCubic, 0.0625f},
                                                   {Ease::OutSine, 0.38268f},    {Ease::InExpo, 0.005524f},
                                                   {Ease::OutCirc, 0.66144f},    {Ease::InBack, -0.064137f},
                                                   {Ease::OutElastic, 0.70085f}, {Ease::OutBounce, 0.47266f}};
    for (const auto& [ease, expected] : atOneQuarter) {
        const EaseCurve curve{ease};
        // Half a second out of two is a quarter of the way, so InQuad gives 0.25 * 0.25 = 0.0625.
        EXPECT_NEAR(curve.Evaluate(0.5f, 2), expected, 1e-4) << static_cast<int>(ease);
        EXPECT_EQ(curve.Evaluate(0, 2), 0);
        // The ends must be exactly 0 and 1 for every curve, even those that overshoot on the way.
        EXPECT_EQ(curve.Evaluate(2, 2), 1);
    }
}

TEST_F(TweenTest, DelayRelativeAndYoyoCombine) {
    Slide(4, 1).SetRelative().SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(count);
    // Moved after the tween was made but before its delay is over. A relative tween takes its
    // start when it begins to move, so it runs from 10 to 14 and back.
    transform->SetLocalPosition({10, 0, 0});
    for (const float expected : {10, 12, 14, 12, 10, 10}) {
        Advance(0.5f);
        EXPECT_NEAR(x(), expected, 1e-3);
    }
    // Completion is reported once for the whole tween and not for each loop.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    Slide(8, 1).From();
    EXPECT_EQ(x(), 8);
    Advance(1);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    // The short way from 0 to 350 is 10 degrees backwards, so halfway is -5, read as 355.
    // Beyond360 turns the full 350 and is at 175.
    for (const auto& [mode, halfWay] :
         {std::pair(RotateMode::Shortest, 355.0f), {RotateMode::Beyond360, 175.0f}}) {
        transform->SetLocalAngle(0);
        Tweens::LocalRotate(*transform, {0, 0, 350}, 1, mode).SetEase(Ease::Linear);
        Advance(0.5f);
        EXPECT_NEAR(transform->localEulerAngles().z, halfWay, 1e-2);
        // Lets this tween finish before the next mode starts on the same transform.
        Advance(0.5f);
    }
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    // The path starts where the object stands, at the origin. Its two legs are equally long, so
    // half the time brings it to the first point.
    Tweens::Path(*transform, {{0, 3, 0}, {0, 0, 0}}, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_THAT(transform->position(), IsNear(Vec3(0, 3, 0), 0.01f));
    Advance(0.5f);
    EXPECT_EQ(transform->position(), Vec3(0));
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsTweensAndCallbacks) {
    Sequence(transform)
        .Append(Slide(2, 1))
        .AppendInterval(0.5f)
        .Append(Slide(0, 0.5f))
        .AppendCallback(count)
        .SetLoops(2);
    // One loop lasts two seconds: up to 2, a pause, then back to 0. The second loop repeats these
    // values, and the last one shows that nothing moves afterwards.
    for (const float expected : {1, 2, 2, 0, 1, 2, 2, 0, 0}) {
        Advance(0.5f);
        EXPECT_NEAR(x(), expected, 1e-3);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ACallbackThatOpensASequenceComesInEveryLoop) {
    // The callback sits at time 0 of a loop of 0.31 seconds, which is no whole number of frames,
    // so each new loop begins in the middle of a frame.
    Sequence(transform).AppendCallback(count).AppendInterval(0.31f).SetLoops(3);
    Advance(2);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, KillAndCompleteFindTweensByIdAndTarget) {
    Slide(1, 1).SetId("slide").OnComplete(count);
    // An id may be a number or a string; this one matches no tween.
    EXPECT_EQ(Tweens::Kill(7), 0);
    EXPECT_EQ(Tweens::Kill("slide"), 1);
    Advance(2);
    EXPECT_EQ(x(), 0);

    Slide(2, 1).OnComplete(count);
    // Completing jumps to the end value even when the callbacks are skipped.
    EXPECT_EQ(Tweens::Complete(*transform, Callbacks::Skip), 1);
    EXPECT_EQ(x(), 2);
    EXPECT_EQ(completions, 0);

    Sequence(transform).Append(Slide(3, 1)).AppendCallback(count).SetId(7).OnComplete(count);
    Tweens::Complete(7);
    EXPECT_EQ(x(), 3);
    // Completing the sequence runs both the callback inside it and its own completion.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerEvenInsideAnothersSequence) {
    const Trackable survivor;
    const Tween alone = Slide(1, 1).OnComplete(count);
    // The sequence belongs to the survivor, but the tween within it moves the mortal transform and
    // has to stop with it.
    Sequence(survivor).Append(Slide(1, 1).OnComplete(count));
    Slide(1, 0.5f).OnComplete([this] {
        transform->object().Destroy();
        // The object is still there until later in the frame, so a new tween can be made on it,
        // but that tween dies too without completing.
        Slide(5, 1).OnComplete(count);
    });
    Advance(2);
    EXPECT_TRUE(alone.isDone());
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace pinloop
