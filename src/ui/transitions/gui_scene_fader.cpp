/*
 * Draws one coloured rectangle over the screen and tweens its colour. A fade starts from the
 * present colour and ends at black with the given alpha, so an alpha of 0 uncovers the screen.
 */
#include "ui/transitions/gui_scene_fader.h"

#include "engine/render/gui.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace pinloop {
namespace {

constexpr int kInFrontOfAllGui = -1000;
constexpr Vec2 kOverhang{10, 10};

}  // namespace

void GUISceneFader::FadeOut(float sec, float alpha) {
    GUISceneFader& fader = Instance();
    Tweens::To(
        fader, [&fader] { return fader.fadeColor; }, [&fader](Color color) { fader.fadeColor = color; },
        Colors::kBlack.WithAlpha(alpha), sec);
}

void GUISceneFader::OnGUI(Gui& gui) {
    if (fadeColor.a > 0) gui.Draw({-kOverhang, Screen::Size()}, nullptr, fadeColor, kInFrontOfAllGui);
}

}  // namespace pinloop
