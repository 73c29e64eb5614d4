/*
 * Follows a button through whole, withdrawn and failed presses by comparing the words its messages
 * leave in a shared record. Reading the record empties it, so each comparison covers the time
 * since the last one. Other tests check what hangs on a press: sounds, tinting, usage events and
 * the manager that handles input. An interrupted press still has to end with up and release, and
 * must not block the next one.
 */
#include "engine/render/text_mesh.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/system_sheet.h"
#include "ui/item_stage.h"
#include "ui/items/sprite_color_up_down.h"
#include "ui/items/sprite_ui_manager.h"
#include "ui/items/sprite_ui_sound.h"
#include "ui/ui_events.h"

namespace pinloop {
namespace {

// The complete sequence of a successful click. A press that is withdrawn leaves out the click but
// still ends with release.
constexpr const char* kWholeClick = "down up click:ok release";

class SpriteUIItemTest : public ItemStage {
protected:
    SpriteUIItemTest() { Step(); }

    // The popup has its own camera, and its collider is wide enough to cover the whole screen. The
    // caller must deactivate or destroy it before the button can be touched again.
    static SceneObject& DrawCurtain() {
        SceneObject& popup = SceneObject::Create("Popup");
        AddCamera(popup, 1);
        popup.AddChild("Curtain", {0, 0, 5}).AddComponent<BoxCollider>(Vec3(100, 100, 1));
        return popup;
    }

    SpriteUIItem& button_ = AddButton("ok", screen_, {0, 0});
};

TEST_F(SpriteUIItemTest, AClickSendsItsMessagesWithinTheFramesOfTheTouch) {
    Press(At(0, 0));
    EXPECT_EQ(messages_.Take(), "down");
    Release();
    EXPECT_EQ(messages_.Take(), "up click:ok release");
    button_.SimulateClick();
    // A simulated click sends the whole sequence within the call, without any frame passing.
    EXPECT_EQ(messages_.Take(), kWholeClick);
    EXPECT_THAT(log(), testing::Each(testing::Field(&LogEntry::type, LogType::Info)));
}

TEST_F(SpriteUIItemTest, AHeldButtonForgivesNineMillimetersAtAnyWindowSize) {
    // The neighbour adjoins the button, so the finger slides right over it. The expected messages
    // show that the held button keeps the touch and the neighbour stays silent.
    AddButton("neighbour", screen_, {kButtonSide, 0});
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1080, 1920), Vec2i(300, 700)}) {
        backend().SetScreenSize(size);
        Step();
        Press(At(0, 0));
        // The button's edge is at 1. Eight millimetres beyond it still count as held, ten do not,
        // and sliding back presses again. Measured in millimetres, the margin must hold for all
        // three window sizes.
        MoveTo(At(1 + Millimeters(8), 0));
        EXPECT_EQ(messages_.Take(), "down");
        MoveTo(At(1 + Millimeters(10), 0));
        EXPECT_EQ(messages_.Take(), "up");
        MoveTo(At(0, 0));
        EXPECT_EQ(messages_.Take(), "down");
        MoveTo(At(1 + Millimeters(10), 0));
        Release();
        EXPECT_EQ(messages_.Take(), "up release");
        // The collider is larger while held, and must be back to its normal size even after a
        // release outside the button.
        EXPECT_EQ(button_.downColliderSize().x, kButtonSide);
    }
}

TEST_F(SpriteUIItemTest, ACurtainOfACameraInFrontSwallowsTouches) {
    SceneObject& popup = DrawCurtain();
    Tap(At(0, 0));
    EXPECT_EQ(messages_.Take(), "");
    popup.SetActive(false);
    Tap(At(0, 0));
    EXPECT_EQ(messages_.Take(), kWholeClick);
}

TEST_F(SpriteUIItemTest, AnInterruptedPressNeverClicksAndLeavesTheButtonUsable) {
    // Each action runs between a press and its release. All share one button, so a case that left
    // it stuck would also spoil the next.
    const std::map<std::string, Action> interruptions = {
        {"cancelled",
         [&] {
             backend().Send(FingerEvent{FingerEvent::Kind::Cancel, 0, At(0, 0)});
         }},
        {"minimised", [&] { LeaveAndReturn(); }},
        {"sheet",
         [&] {
             SceneObject& sheet = SceneObject::Create("Sheet").AddComponent<SystemSheet>().object();
             Step(3);
             sheet.Destroy();
         }},
        {"curtained", [] { DrawCurtain().Destroy(); }},
        {"deactivated",
         [&] {
             button_.object().SetActive(false);
             button_.object().SetActive(true);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Press(At(0, 0));
        interrupt();
        // The finger still lifts after the interruption, but this must not add a second up or
        // release.
        Release();
        // A few extra frames give a late message time to show up in the record.
        Step(3);
        EXPECT_EQ(messages_.Take(), "down up release") << name;
        Tap(At(0, 0));
        EXPECT_EQ(messages_.Take(), kWholeClick) << name;
    }
}

TEST_F(SpriteUIItemTest, TheManagerOutlivesThePressedItemAndItsScene) {
    int updates = 0;
    // The listener belongs to no object, so it survives the scene change and can still count
    // updates afterwards.
    SpriteUIManager::Instance().OnInputUpdate.Add(Owner::Nobody(), [&updates] { ++updates; });
    Press(At(0, 0));
    EngineScenes::Register("Next", [] {});
    const SceneLoad load = EngineScenes::Load("Next");
    ASSERT_TRUE(StepUntil([&load] { return load.isDone(); }));
    Step();
    // Frames during loading were counted too. After the reset, the one frame of the release must
    // give exactly one update: none would mean the manager was lost, two that it runs twice.
    updates = 0;
    Release();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SpriteUIItemTest, ARoutineHoldsBackOtherButtonsUntilItEndsOrIsStopped) {
    SpriteUIItem& slow = AddButton("slow", screen_, {4, 0});
    slow.SendMessageOnClickMethodName = "CoOnClick";
    for (const Action& end : {Action([&] { Advance(1.1f); }), Action([&] { messages_.StopAllRoutines(); })}) {
        Tap("slow");
        Tap("ok");
        // The tap on the other button was dropped, not queued: after the routine ends, the next
        // record holds just the new click.
        EXPECT_EQ(messages_.Take(), "down up routine");
        end();
        Tap("ok");
        EXPECT_EQ(messages_.Take(), kWholeClick);
    }
}

TEST_F(SpriteUIItemTest, AFailingMessageLeavesButtonsAlive) {
    button_.sendMessageTargetComponent = nullptr;
    for (const char* message : {"Nobody", "CoOnClick"}) {
        // The log is cleared per round, so the count of one error belongs to this message alone.
        // The press still finishes with release, which keeps the button usable.
        ClearLog();
        button_.SendMessageOnClickMethodName = message;
        Tap("ok");
        EXPECT_EQ(messages_.Take(), "down up release");
        EXPECT_EQ(Errors().size(), 1u);
    }
}

TEST_F(SpriteUIItemTest, TheFirstTouchAndTheFirstPressAreLoggedOnce) {
    struct Events final : UiEvents {
        void LogEvent(const std::string& name, const std::vector<std::string>&) override {
            names.push_back(name);
        }
        std::vector<std::string> names;
    };
    const auto& events = Provide<UiEvents, Events>();
    // This touch misses the button, so it counts as a touch but not as a press. The second tap on
    // the button adds neither name again.
    Tap(At(4, 4));
    EXPECT_THAT(events.names, testing::ElementsAre("firstTouchTime"));
    Tap("ok");
    Tap("ok");
    EXPECT_THAT(events.names, testing::ElementsAre("firstTouchTime", "firstPressingUIItemTime"));
}

TEST_F(SpriteUIItemTest, AHeldButtonIsTintedAndComesBackInItsOwnColours) {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    const Sprite& face = *button_.object().GetComponent<Sprite>();
    auto& label = button_.object().AddChild("label").AddComponent<TextMesh>("OK");
    label.color = Colors::kRed;
    label.bottomColor = Colors::kBlue;
    auto& tint = button_.object().AddComponent<SpriteColorUpDown>();
    // Extends the tint to the label below the button, whose two colours must be tinted and
    // restored separately.
    tint.isChildTween = true;
    tint.downColor = kGrey;

    const std::vector<Action> endings = {[&] { Release(); },
                                         [&] { button_.object().SendMessage("OnChangeTheme"); },
                                         [&] { tint.SetEnabled(false); }};
    for (const Action& ending : endings) {
        Press(At(0, 0));
        Advance(0.25f);
        EXPECT_EQ(face.color, kGrey);
        // The tint multiplies the own colour instead of replacing it. The white face turns plain
        // grey, while red becomes half as bright and keeps its hue.
        EXPECT_EQ(label.color, kGrey * Colors::kRed);
        EXPECT_EQ(label.bottomColor, kGrey * Colors::kBlue);
        ending();
        // Two of the endings leave the finger down, so it is lifted here before the next round.
        // After the first ending it is already up.
        Release();
        Advance(0.25f);
        EXPECT_EQ(face.color, Colors::kWhite);
        EXPECT_EQ(label.color, Colors::kRed);
        EXPECT_EQ(label.bottomColor, Colors::kBlue);
    }
}

TEST_F(SpriteUIItemTest, OnlyTheNamedSoundsPlay) {
    auto& sound = button_.object().AddComponent<SpriteUISound>(button_);
    sound.buttonSounds = {"click", "", "", "gain"};
    Tap("ok");
    sound.SetEnabled(false);
    Tap("ok");
    // One tap gives click and then gain. The tap with the component disabled adds nothing.
    EXPECT_THAT(sounds, testing::ElementsAre("click", "gain"));
}

}  // namespace
}  // namespace pinloop
