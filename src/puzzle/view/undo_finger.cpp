/*
 * Plays one short showing of the hand after `Show`, and then switches the picture off by itself.
 * `Update` belongs to the holder, not to the picture, since it has to switch the hidden picture
 * on.
 */
#include "puzzle/view/undo_finger.h"

#include "engine/render/sprite.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {

constexpr Vec3 kAboveButton{0, 0.55f, -2};
// Where the picture has its fingertip, which stays in place while the hand swells.
constexpr Vec2 kFingertip{0.347f, 0.955f};
constexpr float kPointingDown = 180;

// A showing takes 1 / 0.7, about 1.4 seconds, and its first tenth passes unseen.
constexpr float kShowingsPerSecond = 0.7f;
constexpr float kAppearsAt = 0.9f;
constexpr float kPeakScale = 1.5f;

}  // namespace

UndoFinger& UndoFinger::Build(SceneObject& button) {
    SceneObject& holder = button.AddChild("undoHint", kAboveButton);
    SceneObject& picture = holder.AddChild("undoFinger");
    picture.SetActive(false);
    picture.transform().SetLocalAngle(kPointingDown);
    picture.AddComponent<Sprite>("board/finger").SetPivot(kFingertip);
    return holder.AddComponent<UndoFinger>(picture);
}

void UndoFinger::Hide() {
    remaining_ = 0;
    picture_->SetActive(false);
}

void UndoFinger::Update() {
    if (remaining_ <= 0) return;
    remaining_ -= kShowingsPerSecond * Time::DeltaTime();
    picture_->SetActive(remaining_ > 0 && remaining_ <= kAppearsAt);
    // The scale is 1.1 when the hand appears at 0.9, peaks at 1.5 at 0.5, and is back at 1 at the
    // end.
    picture_->transform().SetLocalScale(Vec3(Lerp(1.0f, kPeakScale, PingPong(2 * remaining_, 1))));
}

}  // namespace pinloop
