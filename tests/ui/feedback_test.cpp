/*
 * Drives the small feedback effects with simulated input and time, then reads back scale,
 * position, alpha and lifetime. The scale tests share one button built by the stage; each adds the
 * component it examines, so no two effects compete for the same transform. The gain and the flight
 * build objects of their own and follow them until they are destroyed, and the last test looks at
 * how widgets are made from templates.
 */
#include "engine/data/resources.h"
#include "ui/effects/gain_coin.h"
#include "ui/effects/particle_control.h"
#include "ui/effects/widget.h"
#include "ui/feedback/button_scaler.h"
#include "ui/feedback/button_tween.h"
#include "ui/feedback/u_button.h"
#include "ui/item_stage.h"

namespace pinloop {

// The last test expects Widget to drop "Handler" from this type's name and look for the template
// "widgets/Toast", so renaming it changes that path.
class ToastHandler final : public Component {};

namespace {

class FeedbackTest : public ItemStage {
protected:
    float Scale() const { return object_.transform().localScale().x; }

    SpriteUIItem& button_ = AddButton("ok", screen_, {0, 0});
    SceneObject& object_ = button_.object();
};

TEST_F(FeedbackTest, AButtonSpringsDownAndBackAndIsNeverLeftPressed) {
    object_.AddComponent<ButtonTween>(button_);
    Press(At(0, 0));
    Advance(1.4f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    Release();
    Advance(1.4f);
    EXPECT_FLOAT_EQ(Scale(), 1);

    // The release comes while the screen is inactive, so the button must not stay at 0.9 when the
    // screen returns.
    Press(At(0, 0));
    screen_.SetActive(false);
    Release();
    screen_.SetActive(true);
    Advance(1.4f);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(FeedbackTest, ThePulseGrowsShrinksAndRests) {
    auto& scaler = object_.AddComponent<ButtonScaler>();
    // Six samples of 0.3125 s make one cycle of 1.875 s: up to 1.08 at 0.625 s, back to 1 at 1.25
    // s, then rest. The seventh sample catches the next cycle growing, so Deactive is called away
    // from rest and has to restore exactly 1.
    for (const float expected : {1.04f, 1.08f, 1.04f, 1.0f, 1.0f, 1.0f, 1.04f}) {
        Advance(0.3125f);
        EXPECT_NEAR(Scale(), expected, 0.005f);
    }
    scaler.Deactive();
    Step();
    EXPECT_EQ(Scale(), 1);
}

TEST_F(FeedbackTest, ACanvasControlIsLargeOnlyWhileHeldUnderThePointer) {
    object_.AddComponent<UButtonScale>();
    using Type = PointerEventType;
    // Coming back with the pointer still held enlarges the control again without a second Down.
    const std::pair<Type, float> steps[] = {{Type::Enter, 1},    {Type::Down, 1.1f}, {Type::Exit, 1},
                                            {Type::Enter, 1.1f}, {Type::Up, 1},      {Type::Exit, 1}};
    for (const auto& [type, scale] : steps) {
        EventSystem::Execute(object_, {.type = type});
        Advance(0.15f);
        EXPECT_FLOAT_EQ(Scale(), scale);
    }
}

TEST_F(FeedbackTest, AGainRisesFadesAndGoesAlsoWhenItsTickLandsOnZero) {
    // A frame of 1/64 s is exact in binary, so the sums carry no rounding. Half the alpha is gone
    // after two frames and the rest after four, which lands the last tick on zero itself.
    backend().frameSeconds = 1.0 / 64;
    Step(2);
    // The Ref turns false once the object is destroyed, which a plain reference could not show.
    const Ref<SceneObject> gain = SceneObject::Create("Gain");
    const auto& text = gain->AddComponent<TextMesh>();
    gain->AddComponent<GainCoin>().Init("+9", 2, 16);
    Step(2);
    EXPECT_THAT(gain->transform().position(), IsNear(Vec3(2, 0.25f, 0)));
    EXPECT_EQ(text.color.a, 0.5f);
    EXPECT_EQ(text.text(), "+9");
    Step(2);
    EXPECT_FALSE(gain);
}

TEST_F(FeedbackTest, AFlightReportsItsArrivalAndLingers) {
    const Ref<SceneObject> star = SceneObject::Create("Star");
    int arrivals = 0;
    star->AddComponent<ParticleControl>().Init({0, 0, 0}, {4, 2, 0}, 2, [&arrivals] { ++arrivals; });
    Advance(0.4f);
    EXPECT_EQ(arrivals, 0);
    // At 3.3 s the star has arrived and still stands at its goal; by 3.7 s it is gone.
    Advance(2.9f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(star->transform().position(), IsNear(Vec3(4, 2, 0)));
    Advance(0.4f);
    EXPECT_FALSE(star);
}

TEST_F(FeedbackTest, AWidgetComesFromTheTemplateNamedAfterItsHandler) {
    EXPECT_EQ(Widget::Create<ToastHandler>(), nullptr);
    EXPECT_EQ(Logged("widgets/Toast"), 1);
    Resources::AddTemplate("widgets/Toast", [](SceneObject& object) { object.AddComponent<ToastHandler>(); });
    const ToastHandler* first = Widget::Create<ToastHandler>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Widget::Create<ToastHandler>(), first);
}

}  // namespace
}  // namespace pinloop
