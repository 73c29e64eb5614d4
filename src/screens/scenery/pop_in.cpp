/*
 * Springs an object from nothing to full size each time it is enabled, overshooting a little
 * before it settles.
 */
#include "screens/scenery/pop_in.h"

#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

SceneObject& PopIn::Add(SceneObject& parent, std::string name, Vec3 at) {
    return parent.AddChild(std::move(name), at).AddComponent<PopIn>().object();
}

void PopIn::OnEnable() {
    // Set back here on every showing, because a spring killed halfway leaves the scale somewhere
    // in between.
    transform().SetLocalScale({0, 0, 1});
    spring_ = Tweens::Scale(transform(), Vec3(1), kSeconds).SetEase(Ease::OutBack);
}

}  // namespace pinloop
