/*
 * Tests components that change colors or render into textures, comparing exact colors where the
 * result is fixed and a narrow range where it is averaged or timed. The fader tests share one
 * sprite and a string that collects the marks of finished fades. The picture tests turn the
 * stage's camera into a photographer and read the pixels it delivers. The button test holds and
 * releases one object bearing several graphics.
 */
#include "engine/render/text_mesh.h"
#include "ui/controls/sprite_button.h"
#include "ui/effects/fader_belows.h"
#include "ui/effects/render_texture_camera.h"
#include "ui/feedback/color_button.h"
#include "ui/item_stage.h"
#include "ui/shapes/plane_mesh_object.h"

namespace pinloop {
namespace {

class FaderTest : public GameTest {
protected:
    static FaderBelows& AddFader(Sprite& target) {
        // Set before the fader is built, because this starting alpha becomes the ceiling for later
        // fades.
        target.color.a = 0.4f;
        const auto build = [&](SceneObject& object) {
            // The empty second target is deliberate: it must be logged once and then passed over.
            object.AddComponent<FaderBelows>().targets = {target.object(), nullptr};
        };
        return *SceneObject::Build("fader", nullptr, build).GetComponent<FaderBelows>();
    }

    Action Note(char mark) {
        return [this, mark] { calls += mark; };
    }

    // The sprite has to be declared before the fader, whose initializer receives it.
    Sprite& sprite = SceneObject::Create("target").AddComponent<Sprite>();
    FaderBelows& fader = AddFader(sprite);
    std::string calls;
};

TEST_F(FaderTest, CapsTheAlphaAndTakesHalfASecond) {
    EXPECT_EQ(Logged("on target is null!fader"), 1);
    fader.SetColorsAlphaTo(0, Note('a'));
    Advance(0.25f);
    SceneObject::Create("Camera").AddComponent<Camera>();
    SaveScreenshot("fader_half_way");
    // The fade runs from 1 to 0 in 0.5 s and stands at 0.5 here, but the sprite's own 0.4 caps it.
    // At 0.45 s the fade gives 0.1, which is under the cap and shows as it is.
    EXPECT_EQ(sprite.color.a, 0.4f);
    Advance(0.2f);
    EXPECT_NEAR(sprite.color.a, 0.1f, 0.01f);
    EXPECT_TRUE(FaderBelows::OnWork());
    Advance(0.1f);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(FaderBelows::OnWork());
}

TEST_F(FaderTest, EveryFadeEndsAndCallsItsActionOnce) {
    // Covers a target that is already reached, targets outside 0 to 1, and NaN, for which every
    // ordered comparison is false, so a fade that waits to pass its target would never end.
    for (const float target : {1.0f, 7.0f, -3.0f, 0.5f, std::nanf("")}) {
        fader.SetColorsAlphaTo(target, Note('a'));
        Advance(1);
        EXPECT_EQ(std::exchange(calls, ""), "a") << target;
    }
    // The action starts another fade while the first is finishing, so the cleanup of the first
    // must not wipe out the second or its action.
    fader.SetColorsAlphaTo(1, [this] { fader.SetColorsAlphaTo(0, Note('b')); });
    Advance(2);
    EXPECT_EQ(calls, "b");
}

TEST_F(FaderTest, AReplacedFadeLosesItsAction) {
    fader.SetColorsAlphaTo(0, Note('a'));
    Step();
    fader.SetColorsAlphaTo(0.5f, Note('b'));
    Advance(1);
    fader.SetColorsAlphaTo(0, Note('c'));
    // Setting the alpha directly also cancels the running fade: mark c is never made and 0.2
    // stays.
    fader.SetColorsAlphaNow(0.2f);
    Advance(1);
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(sprite.color.a, 0.2f);
}

using RenderTextureCameraTest = ItemStage;

TEST_F(RenderTextureCameraTest, TakesAnUprightPictureThatOnlyItsCallerHolds) {
    // Centered at y 50 and 100 high, the sprite covers everything above y 0, leaving the blue
    // background below.
    auto& upperHalf = screen_.AddChild("upper half", {0, 50, 0}).AddComponent<Sprite>();
    upperHalf.SetSize(Vec2(100));
    upperHalf.color = Colors::kRed;
    camera_.background = Colors::kBlue;
    auto& photographer = camera_.object().AddComponent<RenderTextureCamera>();
    EXPECT_FALSE(camera_.enabled());
    photographer.Clear();

    const std::shared_ptr<Texture> picture = photographer.BuildTexture2D();
    EXPECT_EQ(picture.use_count(), 1);
    EXPECT_EQ(picture->pixelSize(), Vec2(256));
    // Pixels start with the bottom row, so an upright picture begins blue and ends red.
    EXPECT_EQ(picture->pixels().front(), Color32::From(Colors::kBlue));
    EXPECT_EQ(picture->pixels().back(), Color32::From(Colors::kRed));

    SceneObject& album = SceneObject::Create("Album");
    // The photographer has switched the stage's camera off, so the album needs one of its own to
    // be seen.
    AddCamera(album, 0);
    album.AddComponent<Sprite>().SetPicture(picture);
    SaveScreenshot("render_texture");
}

TEST_F(RenderTextureCameraTest, APictureWithAMipChainIsDrawnSmallAsTheAverageOfItsPixels) {
    auto& photographer = camera_.object().AddComponent<RenderTextureCamera>();
    EXPECT_EQ(photographer.BuildTexture2D()->ReducedFor(0.1f), nullptr);
    photographer.useMipMap = true;
    const std::shared_ptr<Texture> stripes = photographer.BuildTexture2D();
    std::vector<Color32> pixels(stripes->pixels().size(), Color32::From(Colors::kBlack));
    // The width of 256 divides by 4, so every fourth pixel being white gives upright stripes.
    // These are written after the picture was taken, so the smaller levels must follow SetPixels.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = Color32::From(Colors::kWhite);
    stripes->SetPixels(pixels);

    auto& sprite = screen_.AddComponent<Sprite>();
    sprite.SetPicture(stripes);
    sprite.SetSize(Vec2(camera_.worldRect().height()));
    Texture thumbnail(16, 16);
    photographer.BuildTexture2D(thumbnail);
    // Each thumbnail pixel stands for 16 by 16 source pixels, a quarter of them white: 255 / 4 is
    // about 64. Picking single pixels would give 0 or 255 instead.
    EXPECT_NEAR(thumbnail.pixels()[8 * 16 + 8].r, 64, 2);
}

using ColorButtonTest = ItemStage;

TEST_F(ColorButtonTest, TintsEveryGraphicWhileHeldAndRestoresTheColorOfTheLast) {
    SceneObject& object = SceneObject::Build("button", &screen_, [](SceneObject& built) {
        built.AddComponent<Sprite>("ui/rounded");
        // Added after the sprite, so its green is the original color that both graphics take on
        // release.
        built.AddComponent<TextMesh>("Go").color = Colors::kGreen;
        auto& tint = built.AddComponent<ColorButton>();
        tint.button = built.AddComponent<SpriteButton>();
        tint.targetObject = built;
        tint.downColor = Colors::kRed;
        tint.upColorOriginal = true;
    });
    const auto shown = [&] {
        return std::pair(object.GetComponent<Sprite>()->color, object.GetComponent<TextMesh>()->color);
    };
    const auto holdAndRelease = [&] {
        // Lets a frame pass first, so components and settings changed since the last round are in
        // place before the press.
        Step();
        Press(At(0, 0));
        Advance(0.2f);
        SaveScreenshot("color_button_held");
        const auto held = shown();
        Release();
        Advance(1);
        return held;
    };
    EXPECT_EQ(holdAndRelease(), std::pair(Colors::kRed, Colors::kRed));
    EXPECT_EQ(shown(), std::pair(Colors::kGreen, Colors::kGreen));

    auto& plane = object.AddComponent<PlaneMeshObject>();
    plane.colors.resize(4);
    auto& tint = *object.GetComponent<ColorButton>();
    tint.randomColor = true;
    tint.upColorOriginal = false;
    tint.upColor = Colors::kBlack;
    tint.downColor = Colors::kClear;
    // With randomColor the held color has to come from the shared list, whatever downColor says.
    EXPECT_THAT(ColorButton::colors, testing::Contains(holdAndRelease().first));
    // The plane was added after the button first worked, and its four vertex colors must still
    // follow upColor on release.
    EXPECT_EQ(object.GetComponent<MeshRenderer>()->mesh->colors, std::vector(4, Colors::kBlack));
}

}  // namespace
}  // namespace pinloop
