// A scene with every kind of drawable in it.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"

namespace pinloop {

// Shows what a camera sees elsewhere in the world, drawn anew each frame.
class Monitor final : public Component {
public:
    Monitor(Camera& source, std::shared_ptr<Texture> target) : source_(source), target_(std::move(target)) {}

private:
    void LateUpdate() override {
        // The camera belongs to another object, so the reference is tested before each use.
        if (source_) source_->RenderTo(*target_);
    }

    Ref<Camera> source_;
    // Shared with the sprite that shows it: the monitor draws into the same texture that the
    // sprite has as its picture.
    std::shared_ptr<Texture> target_;
};

// Builds a small studio with a coin and a camera of its own, and a sprite at the given place that
// shows what this camera sees. A Monitor on the sprite joins the two by drawing the studio into
// the sprite's texture at every frame.
inline void AddRenderedTexture(SceneObject& root, Vec3 at) {
    // Far to the side of the gallery, whose other objects stand within about ten units of the
    // root.
    constexpr float kStudioX = 100;
    SceneObject& studio = root.AddChild("studio", {kStudioX, 0, 0});
    auto& studioCamera = studio.AddChild("studio cam", {0, 0, -50}).AddComponent<Camera>();
    studioCamera.orthographicSize = 1.2f;
    studioCamera.scope = studio;
    studioCamera.background = Color::Hex(0x3a2f6b);
    // Disabled, the camera does not draw by itself; its picture comes from the Monitor's call of
    // RenderTo.
    studioCamera.SetEnabled(false);
    studio.AddChild("coin").AddComponent<Sprite>("rewards/coin");

    constexpr int kTexturePixels = 256;
    const auto texture = std::make_shared<Texture>(kTexturePixels, kTexturePixels);
    auto& screen = root.AddChild("rendered", at).AddComponent<Sprite>();
    screen.SetPicture(texture);
    screen.SetSize({2.4f, 2.4f});
    screen.object().AddComponent<Monitor>(studioCamera, texture);
}

// Fills the given root with one example of each drawable. All of it hangs below the root, and
// several pictures are loaded by name, so the game's resources must be there.
inline void BuildGallery(SceneObject& root) {
    auto& camera = root.AddChild("cam", {0, 0, -50}).AddComponent<SpriteCamera>();
    camera.background = Color::Hex(0x161a4d);

    root.AddChild("sprite", {-3, 8, 0}).AddComponent<Sprite>("rewards/trophy_perfect");
    root.AddChild("sliced", {2.5f, 8, 0}).AddComponent<SlicedSprite>("ui/panel").SetSize({6, 3.5f});
    // The camera stands at z = -50, so z = -1 puts the text in front of the panel at the same
    // place. Its lines wrap at 4.6, inside the panel's width of 6.
    root.AddChild("text", {2.5f, 8, -1})
        .AddComponent<TextMesh>("To AVOID a fine knot, wrap it. 매듭", TextStyle{.wrapWidth = 4.6f});
    auto& rope = root.AddChild("tiled", {0, 5, 0}).AddComponent<TiledSprite>("board/rope_red");
    rope.SetSize({9.7f, 0.4f});
    rope.transform().SetLocalAngle(7);

    Mesh triangle{.vertices = {{-1.5f, -1, 0}, {1.5f, -1, 0}, {0, 1.5f, 0}},
                  .colors = {Colors::kRed, Colors::kGreen, Colors::kBlue},
                  .triangles = {0, 1, 2}};
    root.AddChild("mesh", {-3.5f, 1.5f, 0}).AddComponent<MeshRenderer>(std::move(triangle));

    auto& line = root.AddChild("line").AddComponent<LineRenderer>();
    line.points = {{-1, 0.5f, 0}, {2, 3, 0}, {5, 2, 0}};
    line.startWidth = line.endWidth = 0.15f;
    line.picture = Resources::LoadPicture("board/guide_double");

    auto& trail = root.AddChild("trail", {-5, -2, 0}).AddComponent<TrailRenderer>();
    trail.startWidth = 0.4f;
    trail.endColor = Colors::kCyan.WithAlpha(0);
    // A trail needs movement to be seen, so the object runs along the path and back without end.
    Tweens::Path(trail.transform(), {{-3, -1, 0}, {-1, -3, 0}, {1, -2, 0}}, 0.5f)
        .SetLoops(Tween::kForever, LoopType::Yoyo);

    auto& stars = root.AddChild("particles", {3.5f, -2, 0}).AddComponent<ParticleSystem>();
    stars.picture = Resources::LoadPicture("ui/star");
    stars.ratePerSecond = 60;
    stars.speed = {1, 4};
    stars.loop = stars.playOnEnable = true;
    stars.blend = Blend::Additive;

    SceneObject& clipped = root.AddChild("clipped", {3.5f, -6, 0});
    // Cuts off what its children draw outside 3 by 1.5, here the edges of the logo.
    clipped.AddComponent<ClipRegion>(Rect::FromSize({3, 1.5f}));
    clipped.AddChild("logo").AddComponent<Sprite>("brand/logo");

    AddRenderedTexture(root, {-3.5f, -6, 0});

    auto& overlay = root.AddChild("overlay", {0.12f, 0.07f, 0}).AddComponent<OverlayTexture>();
    overlay.texture = Resources::LoadPicture("ui/star");
    // The two scales make up for a 9 to 16 screen: 0.12 × 9 and 0.0675 × 16 are both 1.08, which
    // keeps the star square.
    overlay.transform().SetLocalScale({0.12f, 0.0675f, 1});

    SceneObject& ui = Canvas::AddTo(root.AddChild("canvas")).object();
    // Placed from the bottom right corner, so a negative x and a positive y move it inwards.
    SceneObject& button =
        RectTransform::Add(ui, "button", {-40, 40}, {460, 144}, Pivot::kBottomRight).object();
    button.AddComponent<canvas::Image>("ui/button_primary");
    RectTransform::AddFilling(button, "label").object().AddComponent<canvas::Text>("Canvas", 56);
}

}  // namespace pinloop
