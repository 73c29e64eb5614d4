/*
 * Simulates particles on the CPU and draws them all as one mesh. Play fires the burst and starts
 * the stream; Update ages and moves the living, removes the dead and then emits what the stream
 * owes. Positions are in world or local space according to `worldSpace`, which spawning, bounds
 * and drawing must all read alike.
 */
#include "engine/render/particle_system.h"

#include "engine/render/painter.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"

namespace pinloop {
namespace {
float Pick(ParticleSystem::Between range) { return Random::Range(range.min, range.max); }
}  // namespace

void ParticleSystem::Play() {
    emitting_ = ratePerSecond > 0;
    emittedFor_ = owed_ = 0;
    Emit(burstCount);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Update() {
    const float seconds = Time::DeltaTime();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing the dead before emitting leaves each `age` below its `lifetime`, so the remaining
    // share in Draw stays above 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    owed_ += ratePerSecond * seconds;
    Emit(static_cast<int>(owed_));
    // Keeps the fraction for later frames: at 0.8 particles a frame the first emits none and owes
    // 0.8, the second reaches 1.6, emits one and owes 0.6.
    owed_ -= std::floor(owed_);
    emittedFor_ += seconds;
    emitting_ = loop || emittedFor_ < duration;
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = worldSpace ? Vec2(transform().position()) : Vec2(0);
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = Rotated({1, 0}, Pick(directionDegrees));
        // The offset and the velocity share one direction, so with a positive speed particles fly
        // outwards from the origin. The minimum lifetime keeps Draw from dividing by 0.
        particles_.push_back({.position = origin + direction * Random::Range(0.0f, spawnRadius),
                              .velocity = direction * Pick(speed),
                              .color = startColor,
                              .age = 0,
                              .lifetime = std::max(Pick(lifetime), 1e-3f),
                              .size = Pick(size),
                              .spin = Pick(spinDegreesPerSecond)});
    }
}

Bounds ParticleSystem::localBounds() const {
    Bounds box;
    for (const Particle& particle : particles_) {
        const Vec3 position(particle.position, 0);
        box.Encapsulate(worldSpace ? Vec3(Vec2(transform().InverseTransformPoint(position)), 0) : position);
    }
    return box;
}

void ParticleSystem::Draw(Painter& painter) const {
    mesh_.Clear();
    for (const Particle& particle : particles_) {
        // Falls from 1 to 0. Halfway, with an `endScale` of 3, the size factor is 3 - 2 × 0.25 =
        // 2.5, while alpha has gone exactly half of its way.
        const float left = 1 - particle.age / particle.lifetime;
        mesh_.AddQuad(Rect::FromSize(Vec2(particle.size * Lerp(endScale, 1.0f, left * left))));
        for (Vec3& corner : std::span(mesh_.vertices).last(4)) {
            // Turning comes before moving; otherwise the particle would swing around the origin of
            // its space.
            corner = {particle.position + Rotated(corner, particle.spin * particle.age), 0};
        }
        // Growing the list fills only the four new entries, so earlier particles keep their
        // colours.
        mesh_.colors.resize(mesh_.vertices.size(),
                            particle.color.WithAlpha(particle.color.a * Lerp(endAlpha, 1.0f, left)));
    }
    if (worldSpace) painter.UseWorldSpace();
    // One scale serves the whole mesh, so it is taken from the largest size a particle can reach,
    // at its start or its end.
    const float largest = std::max(size.min, size.max) * std::max(endScale, 1.0f);
    painter.DrawMesh(mesh_, picture, color, picture ? largest / picture->pixelSize().x : 1);
}

}  // namespace pinloop
