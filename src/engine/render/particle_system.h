// Emits short-lived pictures, in a burst or as a stream.
#pragma once

#include "engine/render/renderer.h"

namespace pinloop {

class ParticleSystem final : public Renderer {
public:
    // A value drawn anew for each particle.
    struct Between {
        float min = 0, max = 0;
    };

    void Play();
    // Stops emitting; the living particles finish.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    Bounds localBounds() const override;
    void Draw(Painter& painter) const override;

    PictureRef picture;
    bool playOnEnable = false;
    int burstCount = 0;
    float ratePerSecond = 0;
    // How long the stream runs, unless it loops.
    float duration = 1;
    bool loop = false;
    // Particles stay behind when the object moves.
    bool worldSpace = false;

    Color startColor = Colors::kWhite;
    Between lifetime{1, 1};
    Between size{0.3f, 0.3f};
    Between speed{0, 0};
    Between directionDegrees{0, 360};
    Between spinDegreesPerSecond{0, 0};
    float spawnRadius = 0;
    Vec2 gravity{0, 0};
    // Over its life a particle's size goes to this multiple, slowing down, and its alpha to `endAlpha`.
    float endScale = 1;
    float endAlpha = 0;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age, lifetime, size, spin;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;
    void Emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittedFor_ = 0;
    float owed_ = 0;
    mutable Mesh mesh_;
};

}  // namespace pinloop
