// Ready-made tween effects for scene objects: spins, fades, pops, slides and blinks.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "foundation/extensions/object_ext.h"

namespace pinloop {

// An effect on the pose first completes those that run on the same transform. A colour effect works on the
// object's sprite, text mesh or other renderer, and gives an empty handle when it has none.
class SceneObjectExt2 final {
public:
    static Tween Round(SceneObject& go, int count, float dur, bool clockwise);
    // The angle's sign gives the direction of these two.
    static Tween RoundX(SceneObject& go, float angle, float dur, bool clockwise = false);
    static Tween RoundY(SceneObject& go, float angle, float dur, bool clockwise = false);
    static Tween ShakeRot(SceneObject& go, float dur, float angle);
    // Rocks the object about x and y, from `offset` degrees.
    static Tween Shake(SceneObject& go, float dur, Vec2 offset);
    static Tween Rotate(SceneObject& go, float eulerZ, float dur);
    static Tween RotateY(SceneObject& go, float eulerY, float dur);
    static void PopRotate(SceneObject& go);

    static Tween ChangeColor(SceneObject& go, Renderer& colored, Color targetColor, float duration,
                             Action onComplete = {});
    static Tween ChangeColor(SceneObject& go, float duration, Color targetColor, Action onComplete = {});
    static Tween FadeIn(SceneObject& go, float duration, float targetAlpha, Action onComplete = {});
    static Sequence FadeInRecursively(SceneObject& go, float duration, float targetAlpha,
                                      Action onComplete = {});
    // Both end with `Deactivate`.
    static Tween FadeOut(SceneObject& go, float duration, bool deActivate, Action onComplete = {});
    static Sequence FadeOutRecursively(SceneObject& go, float duration, bool deActivate,
                                       Action onComplete = {});
    // For ever, `freq` seconds each way.
    static Tween Blink(SceneObject& go, float freq);
    static Tween Blink2(SceneObject& go, int count, float period, float alphaMax);
    // Leaves the object opaque white.
    static bool StopBlink(SceneObject& go);
    static Renderer* FindColoredObject(const SceneObject& go);

    // Grows to scale 1 from the scale that the caller has set.
    static Tween Popup(SceneObject& go, float dur);
    static Tween Popout(SceneObject& go, float dur, bool autoDestruct);
    static Tween PopupFadeOut(SceneObject& go, float dur, bool autoDestruct);
    static Tween PopupFadeIn(SceneObject& go, float dur);

    static Tween Bounce(SceneObject& go, float offsetY, int count, float period,
                        const std::string& tweenId = {});
    // `Slide` and `Slide2` move in the world, the rest locally; those named `Abs` to a place, the rest by an
    // offset. `easeParam` is the curve's overshoot or amplitude.
    static Tween Slide(SceneObject& go, Vec3 offset, float dur, Ease ease, float easeParam);
    static Tween Slide2(SceneObject& go, Vec2 offset, float dur, Ease ease, float easeParam);
    static Tween SlideLocal(SceneObject& go, Vec3 offset, float dur, Ease ease, float easeParam);
    static Tween SlideLocal2(SceneObject& go, Vec2 offset, float dur, Ease ease, float easeParam);
    static Tween SlideLocalAbs(SceneObject& go, Vec3 offset, float dur, Ease ease, float easeParam);
    static Tween SlideX(SceneObject& go, float xPos, float dur, Ease ease, float easeParam);
    static Tween SlideY(SceneObject& go, float yPos, float dur, Ease ease, float easeParam);
    static Tween SlideXAbs(SceneObject& go, float xPos, float dur, Ease ease, float easeParam);
    static Tween SlideYAbs(SceneObject& go, float yPos, float dur, Ease ease, float easeParam);
    static Tween SlideXYElastic(SceneObject& go, float xPos, float yPos, float dur, float amplitude,
                                float period);

    static void Activate(SceneObject* go);
    // With `autoDestruct` deactivates the whole object, otherwise only its renderer.
    static void Deactivate(SceneObject* go, bool autoDestruct, const Action& onComplete = {});
    // Puts the object's lower edge that many pixels above the bottom of the main camera's view.
    static void PositionFromBottom(SceneObject& go, float pixelOffset);

    template <class T, class Source>
    static T GetPropValue(Source& target, std::string_view name) {
        return ObjectExt::GetPropValue<T>(target, name);
    }

    template <class T, class Source>
    static void SetPropValue(Source& target, std::string_view name, T val) {
        ObjectExt::SetPropValue(target, name, std::move(val));
    }
};

}  // namespace pinloop
