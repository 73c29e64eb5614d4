/*
 * Provides the flying star and the floating text as templates, and a layer with its own camera to
 * show them on. AddTemplates registers the builders by name, so that copies can be made later.
 * AddLayer records the layer in State, which is where Layer looks it up.
 */
#include "screens/scenery/effects.h"

#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/state.h"
#include "engine/tween/tween.h"
#include "ui/effects/gain_coin.h"
#include "ui/effects/particle_control.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

// Above any stack of popups, and below the canvases.
constexpr float kLayerDepth = 90;
constexpr float kVanishSeconds = 0.2f;

struct EffectsLayer {
    Ref<SceneObject> object;
};

void BuildStarParticle(SceneObject& object) {
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.picture = Resources::LoadPicture("ui/sparkle");
    sparks.startColor = look::kGold;
    sparks.playOnEnable = sparks.loop = sparks.worldSpace = true;
    // With lifetimes between 0.35 and 0.7 seconds, about 47 sparks are alive at a time (90 times
    // 0.525).
    sparks.ratePerSecond = 90;
    sparks.lifetime = {0.35f, 0.7f};
    sparks.size = {0.35f, 0.75f};
    sparks.speed = {0.3f, 1.6f};
    sparks.spawnRadius = 0.25f;
    sparks.endScale = 0.3f;
    object.AddComponent<ParticleControl>();
    AddPicture(object, "star", "rewards/star", {0, 0, 0}, 1.1f);
}

void BuildGainCoin(SceneObject& object) {
    // It hangs well below its object, so that it rises towards a count without covering it.
    const TextStyle style{.size = look::kTitleSize, .pivot = {0.5f, 1.9f}};
    object.AddComponent<TextMesh>("", style).shadowColor = look::kTextShadow.WithAlpha(0.8f);
    object.AddComponent<GainCoin>();
}

}  // namespace

void Effects::AddTemplates() {
    Resources::AddTemplate(kStarParticle, BuildStarParticle);
    Resources::AddTemplate(kGainCoin, BuildGainCoin);
}

void Effects::AddLayer() {
    SceneObject& layer = SceneObject::Create("Effects");
    // The layer has a camera of its own, so its place in the drawing order follows from
    // kLayerDepth and not from the screens beneath it.
    auto& camera = layer.AddChild(Scene::kCameraName, {0, 0, Member::kCameraZ}).AddComponent<SpriteCamera>();
    camera.scope = layer;
    camera.depth = kLayerDepth;
    State<EffectsLayer>().object = layer;
}

// Nothing is destroyed here. Sparks already out live for up to 0.7 seconds, so the object has to
// stay that long for them to die down.
void Effects::LandStar(SceneObject& starParticle) {
    starParticle.GetComponent<ParticleSystem>()->Stop();
    // Only the child is shrunk, found by the name that BuildStarParticle gave it, so the sparks
    // keep their size. InBack lets the star swell a little before it goes.
    Tweens::Scale(starParticle.Find("star")->transform(), Vec3(0), kVanishSeconds).SetEase(Ease::InBack);
}

SceneObject* Effects::Layer() { return State<EffectsLayer>().object.get(); }

}  // namespace pinloop
