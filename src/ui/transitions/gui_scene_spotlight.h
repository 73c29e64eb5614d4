// Covers the view, but for a shaped hole that closes and opens.
#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace pinloop {

// The spot is never drawn: its mesh, angle and scale only say where the plane leaves a gap.
class GUISceneSpotlight final : public Component {
public:
    static constexpr const char* kCircle = "Spotlight";
    static constexpr const char* kStar = "StarSpotlight";
    static constexpr const char* kHexagon = "HexagonSpotlight";
    static constexpr const char* kCustom = "Custom";
    static constexpr const char* kSpotlightTag = "spotlightTransition";

    static void AddTemplates();

    // Closes the hole. A mode other than the four above keeps the last shape.
    static void Show(float sec, std::string_view mode);
    // Opens it, and then takes the cover away.
    static void Hide(float sec, std::string_view mode);

private:
    static void BuildTemplate(SceneObject& root);
    // The one spotlight, at rest and with the mode's hole.
    static GUISceneSpotlight& Prepare(std::string_view mode);

    void ChooseSpot(std::string_view mode);
    void UseMesh(Mesh hole, float degrees);
    void UseCustomObject();
    Tween TweenOpening(float end, float sec);
    void SetOpening(float opening);

    Ref<Camera> cam_;
    Ref<MeshRenderer> plane_;
    Ref<MeshRenderer> meshSpot_;
    Ref<MeshRenderer> spotImg_;
    // One of the two above.
    Ref<MeshRenderer> spot_;
    // From 0, shut, to 1, where the hole is larger than the view.
    float opening_ = 0;
};

}  // namespace pinloop
