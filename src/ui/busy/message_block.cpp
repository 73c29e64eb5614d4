/*
 * Shows a black plane, a turning circle and a text in front of a given camera. `Create` builds
 * them switched off. `Show` hangs the block under the camera, starts the effects and sizes the
 * parts to the view; `Hide` fades the plane and then switches the whole block off.
 */
#include "ui/busy/message_block.h"

#include "engine/render/sprite.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/effects/scene_object_ext2.h"

namespace pinloop {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr int kTurns = 28;
constexpr float kSpinSeconds = 60;
// Per unit of the view's width.
constexpr float kMessageScale = 0.0225000568f;
constexpr float kMessageDrop = 0.15f;
constexpr float kCircleSize = 0.16f;
// Divided by the scale that `UpdateScale` applies, so that the two cancel out: about 2.22 here,
// and 0.05 of the view's width on screen.
constexpr float kTextSize = 0.05f / kMessageScale;

}  // namespace

MessageBlock& MessageBlock::Create(SceneObject* parent) {
    SceneObject& root = SceneObject::Create("MessageBlock", parent);
    root.SetActive(false);
    auto& block = root.AddComponent<MessageBlock>();

    block.circle = root.AddChild("circle");
    block.circle->AddComponent<Sprite>("ui/spinner").SetSize(Vec2(kCircleSize));
    block.message = root.AddChild("message").AddComponent<TextMesh>("", TextStyle{.size = kTextSize});
    auto& plane = root.AddChild("plane", {0, 0, 2}).AddComponent<Sprite>();
    plane.SetSize({1, 1});
    plane.color = Colors::kBlack;
    block.plane = plane;
    return block;
}

void MessageBlock::Show(Camera& cam) {
    // A fade-out that is still running would hide the block again.
    Tweens::Kill(*plane);
    object().SetParent(&cam.object(), Keep::LocalPose);
    object().SetActive(true);
    SceneObjectExt2::FadeIn(plane->object(), kFadeSeconds, fadeTarget);
    SceneObjectExt2::Round(*circle, kTurns, kSpinSeconds, false);
    transform().SetLocalPosition({cam.screenExtents().center(), 1});
    UpdateScale(&cam);
}

void MessageBlock::Hide() {
    // The block stays active during the fade, and goes off when it ends.
    SceneObjectExt2::FadeOut(plane->object(), kFadeSeconds, false,
                             Guarded(this, [this] { object().SetActive(false); }));
}

void MessageBlock::UpdateScale(const Camera* cam) {
    if (!Debugger::Assert(cam, "MessageBlock.UpdateScale : Camera is null.")) return;
    const Vec3 view = GetCameraScale(*cam);
    // Circle and text take the width on all axes and so keep their shape; the plane of 1 by 1
    // takes the full view and covers it. In a view 10 wide the circle measures 1.6 and the text
    // sits 1.5 below the centre.
    circle->transform().SetLocalScale(Vec3(view.x));
    message->transform().SetLocalScale(Vec3(view.x * kMessageScale));
    message->transform().SetLocalPosition({0, -kMessageDrop * view.x, 1});
    plane->transform().SetLocalScale(view);
}

// Without this, a copied block would go on driving the parts of the block it was copied from.
void MessageBlock::OnCopied(const CopyMap& copies) {
    copies.Relink(circle);
    copies.Relink(message);
    copies.Relink(plane);
}

}  // namespace pinloop
