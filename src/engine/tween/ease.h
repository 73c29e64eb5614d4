// The standard easing curves.
#pragma once

namespace pinloop {

// Each family is listed as in, out, in-out; `Evaluate` relies on that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

struct EaseCurve {
    static constexpr float kDefaultOvershoot = 1.70158f;

    Ease ease = Ease::OutQuad;
    // The overshoot of the back curves and the amplitude of the elastic ones, where less than 1 counts as 1.
    float overshoot = kDefaultOvershoot;
    // Seconds per swing of an elastic curve; 0 means 0.3 of the duration.
    float period = 0;

    // The eased fraction after `time` of `duration` seconds: exactly 0 at the start and 1 at the end.
    float Evaluate(float time, float duration) const;
};

}  // namespace pinloop
