/*
 * Presses, drags and taps a sprite button and a sliding switch through a camera, and checks their
 * events, pictures and sizes. The button's fixture writes each event into `heard_`, which Heard
 * reads and empties after a short wait, so every check covers only what happened since the one
 * before. The switch's fixture builds its switch from two plates and a knob, and ExpectAtRest
 * compares all its visible parts with one state. Both controls animate, so the tests let time pass
 * before they look at a final state, and look without waiting where a change must be immediate.
 */
#include "engine/data/resources.h"
#include "engine/runtime/time.h"
#include "foundation/sound/audio_observer.h"
#include "ui/controls/ios_switch.h"
#include "ui/controls/sprite_button.h"
#include "ui/item_stage.h"
#include "ui/scene_stage.h"

namespace pinloop {
namespace {

class SpriteButtonTest : public ItemStage {
protected:
    // Not 1, so that a button which returned to scale 1 instead of its own scale would be noticed.
    static constexpr Vec3 kRestingScale{2, 2, 1};

    SpriteButtonTest() {
        transform().SetLocalScale(kRestingScale);
        sprite_.SetCollection(
            std::make_shared<SpriteCollection>(SpriteCollection{{"up", "ui/button_round"},
                                                                {"down", "ui/button_round_accent"},
                                                                {"pressed", "ui/button_round_danger"}}));
        sprite_.SetSprite("up");
        button_.buttonUpSprite = "up";
        button_.buttonDownSprite = "down";
        button_.buttonPressedSprite = "pressed";
        button_.ButtonDownEvent.Add(screen_, [this](SpriteButton&) { heard_ += "down "; });
        button_.ButtonUpEvent.Add(screen_, [this](SpriteButton&) { heard_ += "up "; });
        button_.ButtonPressedEvent.Add(screen_, [this](SpriteButton&) { heard_ += "click "; });
        Step();
    }

    Transform& transform() const { return sprite_.transform(); }
    // Waits 6 frames for late events, then hands over the text and clears it for the next check.
    std::string Heard() {
        Advance(0.1f);
        return std::exchange(heard_, "");
    }

    // Declared before `button_`, which is added to this sprite's object.
    Sprite& sprite_ = screen_.AddChild("button").AddComponent<Sprite>();
    SpriteButton& button_ = sprite_.object().AddComponent<SpriteButton>();
    std::string heard_;
};

TEST_F(SpriteButtonTest, AClickShowsItsSpritesSoundsAndSendsItsMessageWhileTimeStands) {
    SpriteButtonAudioExt::RegisterAudioObserver(button_, Resources::LoadSound("click"));
    button_.targetObject = screen_;
    button_.messageName = "OnUp";
    // Stops scaled time. The press, its animation and the return to rest must all work without it.
    Time::SetTimeScale(0);
    Press(At(1.5f, 0));
    EXPECT_EQ(Heard(), "down ");
    EXPECT_EQ(sprite_.spriteName(), "down");
    // The press scales the button's own size: 2 becomes 1.9.
    EXPECT_THAT(transform().localScale(), IsNear(kRestingScale * 0.95f));
    SaveScreenshot("sprite_button_down");

    Release();
    EXPECT_EQ(Heard(), "up click ");
    EXPECT_EQ(messages_.Take(), "up");
    EXPECT_THAT(sounds, testing::ElementsAre("click"));
    // The third sprite stays for a moment after the click: it still shows 0.1 s after the release
    // and has given way to "up" 0.3 s later.
    EXPECT_EQ(sprite_.spriteName(), "pressed");
    Advance(0.3f);
    EXPECT_EQ(sprite_.spriteName(), "up");
    EXPECT_EQ(transform().localScale(), kRestingScale);
}

TEST_F(SpriteButtonTest, ItFollowsItsOwnFingerOffAndBackAndFiresOnlyWhileUnderIt) {
    int fired = 0;
    button_.ButtonAutoFireEvent.Add(screen_, [&fired](SpriteButton&) { ++fired; });
    button_.targetScale = 1;
    Input::SetMultiTouchEnabled(true);
    Press(At(5, 5), 0);
    Press(At(0, 0), 1);
    // Finger 0 never touched the button, so lifting it must not end the press of finger 1.
    Release(0);
    MoveTo(At(4, 0), 1);
    Step(5);
    MoveTo(At(0, 0), 1);
    MoveTo(At(4, 0), 1);
    Release(1);
    // Leaving counts as up and returning as down. There is no click, because the finger is lifted
    // off the button.
    EXPECT_EQ(Heard(), "down up down up ");
    // Finger 1 was on the button for three frames: its press, the release of finger 0, and its
    // return. The frames spent off it add nothing.
    EXPECT_EQ(fired, 3);
}

TEST_F(SpriteButtonTest, TheBriefestTapClicksAndACancelledOneDoesNot) {
    // Runs the same presses with multi-touch off and on, as both settings must behave alike.
    for (const bool multiTouch : {false, true}) {
        Input::SetMultiTouchEnabled(multiTouch);
        Press(At(0, 0));
        // Sent without a Step of its own; the frames in Heard deliver it.
        backend().Send(FingerEvent{FingerEvent::Kind::Cancel, 0, At(0, 0)});
        EXPECT_EQ(Heard(), "down up ");
        Press(At(0, 0));
        Release();
        EXPECT_EQ(Heard(), "down up click ");
        // Lets the sprite shown after a click go back before the next round.
        Advance(0.3f);
    }
}

TEST_F(SpriteButtonTest, BeingDisabledInAPressLeavesItAtRestAndReady) {
    // The button goes inactive from inside its own event. It is named as the handler's owner, so
    // that Remove below can take off just this handler.
    button_.ButtonDownEvent.Add(button_, [](SpriteButton& button) { button.object().SetActive(false); });
    Press(At(0, 0));
    // The press is dropped without an up or a click, yet size and sprite must be back at rest.
    EXPECT_EQ(Heard(), "down ");
    Release();
    EXPECT_EQ(transform().localScale(), kRestingScale);
    EXPECT_EQ(sprite_.spriteName(), "up");

    button_.ButtonDownEvent.Remove(button_);
    button_.object().SetActive(true);
    Tap(At(0, 0));
    EXPECT_EQ(Heard(), "down up click ");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SpriteButtonTest, ANearerColliderOrADisabledCameraBlocksIt) {
    // Stands between the camera and the right part of the button, leaving the middle free.
    screen_.AddChild("cover", {1, 0, -5}).AddComponent<BoxCollider>();
    Tap(At(1, 0));
    EXPECT_EQ(SpriteButton::HitTest(camera_, At(1, 0)), nullptr);
    EXPECT_EQ(SpriteButton::HitTest(camera_, At(0, 0)), &button_);
    // HitTest stops at the nearest collider, which is no button and so gives null. HitTestAll
    // looks on behind it and lists only buttons.
    EXPECT_THAT(SpriteButton::HitTestAll(camera_, At(1, 0)), testing::ElementsAre(&button_));
    camera_.SetEnabled(false);
    Tap(At(0, 0));
    EXPECT_EQ(Heard(), "");
}

TEST_F(SpriteButtonTest, ARayMeetsOnlyWhatLiesBeyondItsOrigin) {
    screen_.AddChild("cover", {1, 0, -5}).AddComponent<BoxCollider>();
    Step();
    // The cover is at z = -5 and the button at 0, so the rays start before both, between them, and
    // beyond both.
    const Ray beforeTheCover{{1, 0, -9}}, behindTheCover{{1, 0, -3}}, behindTheButton{{1, 0, 3}};
    EXPECT_EQ(SpriteButton::HitTest(beforeTheCover), nullptr);
    EXPECT_THAT(SpriteButton::HitTestAll(beforeTheCover), testing::ElementsAre(&button_));
    EXPECT_EQ(SpriteButton::HitTest(behindTheCover), &button_);
    EXPECT_THAT(SpriteButton::HitTestAll(behindTheButton), testing::IsEmpty());
}

class SwitchTest : public SceneStage {
protected:
    static constexpr float kKnobRestX = 0.7f;

    static void BuildSwitch(SceneObject& object) {
        const auto addPlate = [&object](const char* name, float z, Color color) -> Sprite& {
            auto& plate = object.AddChild(name, {0, 0, z}).AddComponent<Sprite>("ui/toggle_track");
            plate.SetSize({1.6f, 1});
            plate.color = color;
            return plate;
        };
        SceneObject& knob = object.AddChild("knob", {-kKnobRestX, 0, -1});
        knob.AddComponent<BoxCollider>(Vec3(0.8f, 0.8f, 0.2f));
        // A click on the knob calls "Switch" on the parent object, which carries the control.
        auto& item = knob.AddComponent<SpriteUIItem>();
        item.sendMessageTarget = object;
        item.SendMessageOnClickMethodName = "Switch";
        auto& control = object.AddComponent<IOSSwitch>(item);
        control.bgBack = addPlate("back", 0, control.bgBackOffColor);
        control.bgFront = addPlate("front", -0.5f, Color::Hex(0x3f4266));
        control.handler = knob.AddComponent<SlicedSprite>("ui/toggle_knob");
        control.handler->SetSize({0.8f, 0.8f});
        // Held by its left edge at -0.7, the 0.8 wide knob reaches to 0.1. When on, it is held by
        // its right edge at 0.7, so a held knob widens towards the middle in both states.
        control.handler->SetPivot(Pivot::kLeft);
    }

    SwitchTest() {
        Enter("Title");
        switch_ = SceneObject::Build("switch", &Object("Title"), BuildSwitch).GetComponent<IOSSwitch>();
        Step();
    }

    static Vec2 At(float x) { return Scene::SceneCamera()->WorldToScreenPoint({x, 0, 0}); }
    float KnobWidth() const { return switch_->handler->size().x; }

    // The two states mirror each other in knob position and pivot, and the front plate has shrunk
    // to nothing when the switch is on.
    void ExpectAtRest(bool on) const {
        EXPECT_EQ(switch_->IsOn(), on);
        EXPECT_NEAR(switch_->handler->transform().localPosition().x, on ? kKnobRestX : -kKnobRestX, 1e-4);
        EXPECT_EQ(switch_->handler->pivot(), on ? Pivot::kRight : Pivot::kLeft);
        EXPECT_FLOAT_EQ(KnobWidth(), 0.8f);
        EXPECT_EQ(switch_->bgBack->color, on ? switch_->bgBackOnColor : switch_->bgBackOffColor);
        EXPECT_EQ(switch_->bgFront->transform().localScale(), Vec3(on ? 0 : 1));
    }

    Ref<IOSSwitch> switch_;
};

TEST_F(SwitchTest, ADragDecidesWithoutAClickAndATapStillClicks) {
    for (const bool onRelease : {true, false}) {
        switch_->InternalSetUseOnReleaseInsteadOfOnUp(onRelease);
        // Gives the switch a chance to take up the setting just changed.
        switch_->SetEnabled(false);
        switch_->SetEnabled(true);
        SaveScreenshot("switch_off");
        Press(At(-0.2f));
        Advance(0.1f);
        // A held knob grows by a fifth, from 0.8 to 0.96.
        EXPECT_FLOAT_EQ(KnobWidth(), 0.96f);
        // A move of 0.25 is not yet enough to turn it on; 0.4 in all, reached below, is.
        MoveTo(At(0.05f));
        EXPECT_FALSE(switch_->IsOn());
        MoveTo(At(0.2f));
        Advance(0.3f);
        SaveScreenshot("switch_held");
        Release();
        Settle();
        // The release must not count as a click as well, which would switch it off again.
        ExpectAtRest(true);
        SaveScreenshot("switch_on");

        // The knob now rests on the right. This click turns the switch off, so the next round
        // starts as the first did.
        Tap(At(0.6f));
        Settle();
        ExpectAtRest(false);
    }
}

TEST_F(SwitchTest, DuringASlideTheSetterIsRefusedAndInitTakesEffectAtOnce) {
    switch_->SetIsOn(true);
    Step(3);
    // Only 3 frames into the slide, so the call is ignored and the switch stays on.
    switch_->SetIsOn(false);
    EXPECT_TRUE(switch_->IsOn());
    for (const bool on : {false, true}) {
        switch_->Switch();
        switch_->InitWithOnState(on);
        // Checked before a frame has passed, and again after settling, so that a slide left over
        // from before cannot carry the knob away.
        ExpectAtRest(on);
        Settle();
        ExpectAtRest(on);
    }
}

TEST_F(SwitchTest, APressEndsAtTheReleaseOrWithTheSwitch) {
    switch_->canButtonBeHeldDown = false;
    Press(At(-0.3f));
    Advance(0.3f);
    EXPECT_FLOAT_EQ(KnobWidth(), 0.8f);
    MoveTo(At(-4));
    Release();
    // Far off the switch. If the press had outlived its release, this touch would still move the
    // knob.
    Tap(At(4));
    Settle();
    ExpectAtRest(false);

    Press(At(-0.3f));
    // The switch goes away while held, and the finger is lifted before it returns. The drag beside
    // it must then find no press to continue.
    switch_->object().SetActive(false);
    Release();
    switch_->object().SetActive(true);
    Drag(At(2), At(4));
    Settle();
    ExpectAtRest(false);
}

}  // namespace
}  // namespace pinloop
