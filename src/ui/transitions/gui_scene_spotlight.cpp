/*
 * Runs the spotlight transition on a single object, which is made from a template on first use and
 * then reused. `Show` and `Hide` go through `Prepare`, which ends a running tween and picks the
 * hole, and then tween the opening. Each step of the tween rebuilds the black cover around the
 * hole. `AddTemplates` has to run before the first `Show` or `Hide`, since the object is
 * instantiated by template name.
 */
#include "ui/transitions/gui_scene_spotlight.h"

#include "engine/backend/image_files.h"
#include "engine/canvas/canvas.h"
#include "engine/data/resources.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "ui/transitions/hole_meshes.h"

namespace pinloop {
namespace {

constexpr const char* kTemplateName = "Spotlight";
constexpr const char* kCustomTemplateName = "transition/spotImg";
constexpr Vec3 kPosition{0, 0, -150};
constexpr Vec3 kCustomPosition{0, 0, 5};
constexpr float kInFrontOfAllCameras = Canvas::kCanvasOrder - 1;
// The hexagon is built with a corner pointing up. Half of the 60 degrees between corners turns it
// so that an edge is on top.
constexpr float kHexagonDegrees = 30;
constexpr float kTraceMagnification = 2;
// Well beyond the widest hole, so that the cover also fits a window that is resized while it is shut.
constexpr float kCoverReach = 2;

// Empty until `Prepare` makes the spotlight, and tested on each call, so an empty reference leads
// to a new one.
struct Slot {
    Ref<GUISceneSpotlight> instance;
};

MeshRenderer& AddHole(SceneObject& spot, Mesh shape) {
    auto& hole = spot.AddComponent<MeshRenderer>(std::move(shape));
    hole.SetEnabled(false);
    return hole;
}

void BuildCustomSpot(SceneObject& spot) {
    const auto picture = std::dynamic_pointer_cast<const VectorPicture>(Resources::LoadPicture("ui/spot"));
    // A picture that is missing, is not a vector picture or cannot be rasterised falls back to the
    // circle.
    const auto image = picture ? RasteriseSvg(*picture, kTraceMagnification) : std::nullopt;
    AddHole(spot, image ? HoleMeshes::Trace(image->bitmap) : HoleMeshes::GetCircleMesh());
}

}  // namespace

void GUISceneSpotlight::AddTemplates() {
    Resources::AddTemplate(kTemplateName, BuildTemplate);
    Resources::AddTemplate(kCustomTemplateName, BuildCustomSpot);
}

void GUISceneSpotlight::BuildTemplate(SceneObject& root) {
    auto& spotlight = root.AddComponent<GUISceneSpotlight>();
    spotlight.plane_ = root.AddChild("plane").AddComponent<MeshRenderer>(Mesh());
    spotlight.plane_->color = Colors::kBlack;
    spotlight.meshSpot_ = AddHole(root.AddChild("spot"), HoleMeshes::GetCircleMesh());
    // Gives `SetOpening` a spot from the start, so an unknown mode on first use closes a circle.
    spotlight.spot_ = spotlight.meshSpot_;
    spotlight.cam_ = root.AddChild("cam", {0, 0, -1}).AddComponent<Camera>();
    spotlight.cam_->scope = root;
    spotlight.cam_->depth = kInFrontOfAllCameras;
}

void GUISceneSpotlight::Show(float sec, std::string_view mode) {
    GUISceneSpotlight& spotlight = Prepare(mode);
    // Has to follow `Prepare`, because finishing an earlier `Hide` there can switch the object
    // off.
    spotlight.object().SetActive(true);
    spotlight.SetOpening(1);
    spotlight.TweenOpening(0, sec);
}

void GUISceneSpotlight::Hide(float sec, std::string_view mode) {
    GUISceneSpotlight& spotlight = Prepare(mode);
    spotlight.SetOpening(0);
    spotlight.TweenOpening(1, sec).SetEase(Ease::InQuad).OnComplete([&spotlight] {
        // Switched off before the hole is shut, so that the closed cover is set on an inactive
        // object.
        spotlight.object().SetActive(false);
        spotlight.SetOpening(0);
    });
}

GUISceneSpotlight& GUISceneSpotlight::Prepare(std::string_view mode) {
    Ref<GUISceneSpotlight>& instance = State<Slot>().instance;
    if (!instance) {
        const Ref<SceneObject> made = Resources::Instantiate(kTemplateName);
        made->SetName(kSpotlightTag);
        made->transform().SetLocalPosition(kPosition);
        instance = made->GetComponent<GUISceneSpotlight>();
    }
    // A `Hide` still running would otherwise go on writing the opening, and switch the object off
    // in the middle of the next transition.
    Tweens::Complete(*instance);
    // Changes only the spot; the cover keeps its old outline until the caller's `SetOpening`.
    instance->ChooseSpot(mode);
    return *instance;
}

void GUISceneSpotlight::ChooseSpot(std::string_view mode) {
    if (mode == kCircle) UseMesh(HoleMeshes::GetCircleMesh(), 0);
    if (mode == kStar) UseMesh(HoleMeshes::GetStarMesh(), 0);
    if (mode == kHexagon) UseMesh(HoleMeshes::GetHexagonMesh(), kHexagonDegrees);
    if (mode == kCustom) UseCustomObject();
}

void GUISceneSpotlight::UseMesh(Mesh hole, float degrees) {
    spot_ = meshSpot_;
    *spot_->mesh = std::move(hole);
    // Set each time because circle, star and hexagon share this object: a star after a hexagon
    // would otherwise stay turned by 30 degrees.
    spot_->transform().SetLocalAngle(degrees);
}

void GUISceneSpotlight::UseCustomObject() {
    // Made once and then kept. If that fails, `spot_` stays on the previous shape and the
    // transition still runs.
    if (!spotImg_) {
        const SceneObject* made = Resources::Instantiate(kCustomTemplateName, &object());
        if (!Debugger::Assert(made, "Not Find Resource \"transition/spotImg\"")) return;
        made->transform().SetLocalPosition(kCustomPosition);
        spotImg_ = made->GetComponent<MeshRenderer>();
    }
    spot_ = spotImg_;
}

Tween GUISceneSpotlight::TweenOpening(float end, float sec) {
    return Tweens::To(
        this, [this] { return opening_; }, [this](float opening) { SetOpening(opening); }, end, sec);
}

void GUISceneSpotlight::SetOpening(float opening) {
    opening_ = opening;
    // Twice the view's diagonal. A view of 6 by 8 gives 20: half open, the scale is 10, and the
    // cover reaches out to 40 at any opening. Fully open, even the star's inner corners, at half
    // the radius, lie 10 from the centre, beyond the view's own corners at 5.
    const float amount = 2 * glm::length(cam_->screenExtents().size());
    const float scale = amount * opening;
    Transform& spot = spot_->transform();
    spot.SetLocalScale({scale, scale, 1});
    HoleMeshes::Surround(*spot_->mesh, spot.localEulerAngles().z, scale, amount * kCoverReach, *plane_->mesh);
}

}  // namespace pinloop
