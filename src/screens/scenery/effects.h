// The flying star and the floating text with which every screen shows coins coming and going.
#pragma once

namespace pinloop {

class SceneObject;

class Effects final {
public:
    static constexpr const char* kStarParticle = "obj/StarParticle";
    static constexpr const char* kGainCoin = "obj/GainCoin";

    static void AddTemplates();
    // Adds the layer to the engine scene that is being built.
    static void AddLayer();
    // What is put under this object is drawn above every screen and popup. Null outside the main scene.
    static SceneObject* Layer();
    // The star vanishes, and its sparks die down.
    static void LandStar(SceneObject& starParticle);
};

}  // namespace pinloop
