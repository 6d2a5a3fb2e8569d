/*
 * Holds the plain values that drive a particle emitter, with defaults for whatever content leaves
 * out. Ranges are sampled once per particle at birth, while the two curves are evaluated over its
 * age as a share of its lifetime. The burst comes at the start of each cycle and the rate counts
 * particles per second; the defaults for both are 0, so one must be set for emission to show
 * anything.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class EmitterShape { Sphere, Hemisphere, Cone, Ring, Box };
enum class ParticleFacing { Camera, Up, Velocity };

/// One kind of particle, as written in content; docs/formats.md explains the keys. A Vector2 is a range.
struct ParticleSettings {
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0.0f;
    float duration = 1.0f;
    int burst = 0;
    float rate = 0.0f;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.0f;
    float angle = 25.0f;
    Vector3 box;

    Vector2 lifetime{1.0f, 1.0f};
    Vector2 speed;
    Vector2 size{0.3f, 0.3f};
    Vector2 rotation;
    Vector2 spin;
    std::vector<Color> colors;

    float gravity = 0.0f;
    float drag = 0.0f;
    Curve sizeOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife;
    bool isLocal = false;
    bool useUnscaledTime = false;

    SpritePtr sprite;
    MeshPtr mesh;
    bool isAdditive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.0f;
    float flutter = 0.0f;
    bool isOnTop = false;

    void Describe(Fields& fields);
};

} // namespace Engine
