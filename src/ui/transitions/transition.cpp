/*
 * Runs each half of a screen change in a fixed order: lock, first message, the subclass's step,
 * second message, unlock. Both messages are thus sent under the lock.
 */
#include "ui/transitions/transition.h"

#include "ui/scene/scene.h"

namespace pinloop {

Routine Transition::TranslateIn(float duration, Any param) {
    if (needLock) Scene::Lock();
    Scene::OnWillEnterScene(param);
    co_await CoTransitionIn(duration);
    Scene::OnDidEnterScene();
    if (needLock) Scene::Unlock();
}

Routine Transition::TranslateOut(float duration) {
    if (needLock) Scene::Lock();
    Scene::OnWillLeaveScene();
    co_await CoTransitionOut(duration);
    Scene::OnDidLeaveScene();
    if (needLock) Scene::Unlock();
}

}  // namespace pinloop
