// Darkens the whole screen, over every camera and canvas.
#pragma once

#include "engine/core/color.h"
#include "foundation/containers/scene_singleton.h"

namespace pinloop {

// A new fade does not stop a running one: both write the colour until each has ended.
class GUISceneFader final : public SceneSingleton<GUISceneFader> {
public:
    static void FadeIn(float sec) { FadeOut(sec, 0); }
    static void FadeOut(float sec, float alpha);

    Color fadeColor = Colors::kBlack.WithAlpha(0.3f);

private:
    void OnGUI(Gui& gui) override;
};

}  // namespace pinloop
