// Fades a fixed list of objects together, by capping the alpha of the colours that they had when it woke.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

// Fade values are kept within 0 to 1.
class FaderBelows final : public Component {
public:
    // Fade units a second.
    static constexpr float SPEED = 2;

    // True while any fader is on its way.
    static bool OnWork();

    // `action` is called once, on arrival and in a later frame. It replaces that of a running fade.
    void SetColorsAlphaTo(float t, Action action = {});
    // Ends a running fade without its action.
    void SetColorsAlphaNow(float t);
    float nowAlpha() const { return nowAlpha_; }

    void RememberColors();
    void AllSetAlpha(float t);
    // Both take the target's text, or else its first renderer. Without one its colour reads as white.
    Color GetColor(const SceneObject* target) const;
    static void SetColor(const SceneObject* target, Color color);

    std::vector<Ref<SceneObject>> targets;

private:
    struct Fade {
        float targetAlpha;
        Action action;
    };

    void Awake() override { RememberColors(); }
    void Update() override;
    void OnCopied(const CopyMap& copies) override;

    // True on arrival.
    bool StepTowards(float targetAlpha);

    std::vector<Color> initColors_;
    float nowAlpha_ = 1;
    std::optional<Fade> fade_;
};

}  // namespace pinloop
