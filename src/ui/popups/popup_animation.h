// Slides a popup's panel in from an edge of the screen as it opens, and out to one as it closes.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "ui/popups/animation_handler.h"

namespace pinloop {

// The way the panel travels: it shows `UP` from below, and closes `UP` through the top.
enum class DIRECTION { NONE, UP, DOWN, LEFT, RIGHT, RANDOM };

class PopupAnimation final : public Component, public IAnimationHandler {
public:
    // The panel rests where it is when this component wakes.
    PopupAnimation(Ref<Camera> camera, Ref<SceneObject> panel)
        : cam(std::move(camera)), target(std::move(panel)) {}

    // Both also end when a newer move replaces theirs.
    Routine CoShowAnimation() override;
    Routine CoHideAnimation() override;
    // Each stops the running move where it stands, whose `onComplete` is then never called.
    Tween AnimateShow(Action onComplete = {});
    Tween AnimateClose(Action onComplete = {});

    Ref<Camera> cam;
    Ref<SceneObject> target;
    // An optional dimmer.
    Ref<SceneObject> bg;
    DIRECTION showDirection = DIRECTION::NONE;
    DIRECTION closeDirection = DIRECTION::NONE;
    float showDuration = 0.7f;
    float closeDuration = 0.3f;
    Ease showEase = Ease::OutElastic;
    Ease closeEase = Ease::InElastic;

private:
    void Awake() override;
    void OnCopied(const CopyMap& copies) override;

    Sequence ReplaceMove();
    Vec2 screenSize() const;
    std::optional<Vec3> Travel(DIRECTION direction) const;
    void ReportArrival(const Action& onComplete);

    Vec3 originalPos_{0, 0, 0};
};

}  // namespace pinloop
