/*
 * Simulates particles on the CPU and submits them as sprites or meshes. Each frame a system first
 * moves and expires its particles, then emits new ones, so a newborn is drawn at age 0 where it
 * started. Particles live in world space, or in the object's space when the settings say local;
 * spawning and drawing must agree on which, as each applies the object's matrix in just one of the
 * two cases. Starting an effect only resets the emission state, and the next step does the
 * spawning.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Roster.h"

namespace Engine {

namespace {

Static<Roster<ParticleSystem>> systems;
Static<RandomStream> stream;

// Position and velocity are in the object's space for local systems and in the world otherwise.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    /// The object's scale at birth, which also scales gravity.
    float scale = 1.0f;
    float size = 0.0f;
    float degrees = 0.0f;
    float spin = 0.0f;
    /// Radians; sets each particle's flutter and tumbling apart.
    float phase = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
};

float Pick(Vector2 range) {
    return stream->Range(range.x, range.y);
}

/// A place to start from and a direction, in the emitter's space.
Ray PickStart(const ParticleSettings& settings) {
    const float turn = stream->Range(0.0f, 2.0f * Math::Pi);
    const Vector3 outward{std::cos(turn), 0.0f, std::sin(turn)};
    // Picks a unit direction whose height lies between `lowest` and 1. Equal bands of height cover
    // equal areas of a sphere, so an even pick of y spreads directions evenly; y = 0.6 leaves 0.8
    // for the horizontal part.
    const auto above = [&](float lowest) {
        const float y = stream->Range(lowest, 1.0f);
        return (outward * std::sqrt(1.0f - y * y)).WithY(y);
    };
    Vector3 direction = outward;
    switch (settings.shape) {
    case EmitterShape::Sphere:
        direction = above(-1.0f);
        break;
    case EmitterShape::Hemisphere:
        direction = above(0.0f);
        break;
    case EmitterShape::Ring:
        break;
    case EmitterShape::Cone:
        // The angle is measured from straight up: 25 degrees allows heights from about 0.906 to 1.
        direction = above(std::cos(settings.angle * Math::Deg2Rad));
        // The square root spreads starts evenly over the disc, where a plain pick would crowd the
        // centre: 0.25 gives half the radius. Start and direction share one turn, so the cone
        // opens outwards.
        return {outward * (settings.radius * std::sqrt(stream->Value())), direction};
    case EmitterShape::Box:
        return {
            Scale(settings.box, Vector3{stream->Value(), stream->Value(), stream->Value()} - Vector3::Uniform(0.5f)),
            Vector3::Up};
    }
    // Sphere, hemisphere and ring start on their surface and head away from the centre; a radius
    // of 0 makes them a point.
    return {direction * settings.radius, direction};
}

/// A particle's width and height as unit vectors in the world, the height lengthened by any stretch.
std::pair<Vector3, Vector3> SpriteAxes(const ParticleSettings& settings, const Particle& particle, Vector3 velocity,
                                       const View& view) {
    const Vector2 onScreen{Dot(velocity, view.right), Dot(velocity, view.up)};
    const float radians = particle.degrees * Math::Deg2Rad;
    // Zero degrees points the height up, and 90 degrees points it right.
    Vector2 heading{std::sin(radians), std::cos(radians)};
    // The cosine swings between 1 and -1, so a fluttering sprite narrows, flips over and opens
    // again.
    float length = settings.flutter > 0.0f ? std::cos(particle.phase + particle.age * settings.flutter) : 1.0f;
    // A particle flying straight at or away from the camera has no direction on screen and keeps
    // its own rotation.
    if (settings.facing == ParticleFacing::Velocity && onScreen != Vector2{}) {
        heading = onScreen.Normalized();
        // Dividing by the birth scale undoes the scaling in the velocity, so effects of different
        // sizes stretch alike: speed 6 at scale 2 with a stretch of 0.1 adds 0.3.
        length += particle.velocity.Magnitude() / particle.scale * settings.stretch;
    }
    const bool isFlat = settings.facing == ParticleFacing::Up;
    const Vector3 x = isFlat ? Vector3::Right : view.right;
    const Vector3 y = isFlat ? Vector3::Forward : view.up;
    // The width is the heading turned by a quarter, so the two axes stay perpendicular.
    return {x * heading.y - y * heading.x, (x * heading.x + y * heading.y) * length};
}

} // namespace

struct ParticleSystem::State {
    ParticleSettings settings;
    std::vector<Particle> particles;
    bool isEmitting = false;
    /// Since the emission began; negative during the delay.
    float time = 0.0f;
    bool isBurstDue = false;
    // The fraction of a particle carried over to the next frame.
    float owed = 0.0f;
    /// Where the object was a frame ago, so that a fast emitter leaves an even trail.
    std::optional<Vector3> lastPosition;
};

ParticleSystem::ParticleSystem() : _state(std::make_unique<State>()) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::StepAll() {
    systems->ForEach([](ParticleSystem& system) {
        const float seconds = system._state->settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        system.MoveParticles(seconds);
        system.RunEmission(seconds);
    });
}

void ParticleSystem::Describe(Fields& fields) {
    _state->settings.Describe(fields);
}

void ParticleSystem::Submit(DrawList& list) {
    const ParticleSettings& settings = _state->settings;
    if (_state->particles.empty()) {
        return;
    }
    // World particles need no further transform, hence the identity matrix.
    const Matrix4 space = settings.isLocal ? Host().LocalToWorld() : Matrix4{};
    const float spaceScale = space.Column(0).Magnitude();
    const auto sizeOf = [&](const Particle& particle) {
        // The division is sound because Spawn never gives a lifetime below one frame, and the
        // ratio stays under 1 because expired particles are erased in each step.
        return particle.size * spaceScale * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
    };

    // Starts from a particle rather than from empty bounds, which would pull in the origin.
    Bounds bounds{_state->particles[0].position, _state->particles[0].position};
    float largest = 0.0f;
    for (const Particle& particle : _state->particles) {
        bounds.Encapsulate(particle.position);
        largest = std::max(largest, sizeOf(particle));
    }
    bounds = bounds.Transformed(space);
    const QuadStyle style{.isAdditive = settings.isAdditive, .isOnTop = settings.isOnTop};
    // The bounds cover only the centres, so the largest size is added to take in the particles'
    // own extent.
    if (!list.BeginSprites(bounds.Center(), bounds.Size().Magnitude() * 0.5f + largest, style)) {
        return;
    }

    for (const Particle& particle : _state->particles) {
        const Vector3 center = space.MultiplyPoint(particle.position);
        const Color color = particle.color * settings.colorOverLife.Evaluate(particle.age / particle.lifetime);
        const float size = sizeOf(particle);
        if (settings.mesh) {
            // The fixed 1 for y keeps the axis from being zero, whatever the phase.
            const Vector3 axis{std::cos(particle.phase), 1.0f, std::sin(particle.phase)};
            const Quaternion tumble = Quaternion::AngleAxis(particle.degrees, axis.Normalized());
            list.AddMesh(*settings.mesh, Matrix4::TRS(center, tumble, Vector3::Uniform(size)), {}, color, false);
        } else {
            const auto [right, up] =
                SpriteAxes(settings, particle, space.MultiplyVector(particle.velocity), list.GetView());
            list.AddSprite(settings.sprite.get(), center, right * (size * 0.5f), up * (size * 0.5f), color);
        }
    }
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Host().GetComponentsInChildren<ParticleSystem>()) {
        // Disabled systems are off the roster and would never be stepped, so starting them would
        // leave them emitting for ever.
        if (system->IsActiveAndEnabled()) {
            system->StartEmission();
        }
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Host().GetComponentsInChildren<ParticleSystem>()) {
        system->_state->isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Host().GetComponentsInChildren<ParticleSystem>()) {
        system->_state->particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // A disabled system must stay empty, so nothing is added to it. Spawn enforces the particle
    // limit.
    for (int i = 0; i < count && IsActiveAndEnabled(); ++i) {
        Spawn({});
    }
}

bool ParticleSystem::IsPlaying() const {
    return _state->isEmitting || !_state->particles.empty();
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(_state->particles.size());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    systems->Add(this);
    if (_state->settings.playOnEnable) {
        StartEmission();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    systems->Remove(this);
    _state->isEmitting = false;
    _state->particles.clear();
}

/// Nothing is emitted before the next step, so an effect can still be placed and sized after it has been started.
void ParticleSystem::StartEmission() {
    // Particles from an earlier run stay alive; only the emission starts over.
    _state->isEmitting = true;
    _state->isBurstDue = true;
    _state->time = -_state->settings.delay;
    _state->owed = 0.0f;
    // Forgetting the old place keeps the first particles from trailing back to wherever the object
    // was before.
    _state->lastPosition.reset();
}

void ParticleSystem::RunEmission(float seconds) {
    State& state = *_state;
    if (!state.isEmitting) {
        return;
    }
    state.time += seconds;
    if (state.time < 0.0f) {
        return;
    }
    // Clears the flag as it reads it, so a cycle bursts once.
    if (std::exchange(state.isBurstDue, false)) {
        Emit(state.settings.burst);
    }

    const Vector3 position = Host().Position();
    const Vector3 back = state.lastPosition.value_or(position) - position;
    state.lastPosition = position;
    state.owed += state.settings.rate * seconds;
    // Only whole particles are emitted. A rate of 50 over 0.016 s owes 0.8, so the first frame
    // emits none; the second reaches 1.6, emits one and keeps 0.6.
    const int count = Math::FloorToInt(state.owed);
    state.owed -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Spreads the frame's particles back along the path travelled: four of them sit at 0, 1/4,
        // 1/2 and 3/4 of the way. A count of 0 never reaches the division.
        Spawn(back * (static_cast<float>(i) / static_cast<float>(count)));
    }

    if (state.time >= state.settings.duration) {
        // Subtracting instead of zeroing keeps the rhythm: 1.02 with a duration of 1 carries 0.02
        // into the next cycle. Without a loop the emission ends here, and the burst flag waits
        // unused until a restart sets it anew.
        state.time -= state.settings.duration;
        state.isEmitting = state.settings.loop;
        state.isBurstDue = true;
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    const ParticleSettings& settings = _state->settings;
    // The floor of 0 stops strong drag in a long frame from reversing the motion. Drag 5 over 0.02
    // s keeps 0.9.
    const float kept = std::max(1.0f - settings.drag * seconds, 0.0f);
    for (Particle& particle : _state->particles) {
        particle.age += seconds;
        particle.velocity.y -= settings.gravity * particle.scale * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
    }
    std::erase_if(_state->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Spawn(Vector3 worldOffset) {
    const ParticleSettings& settings = _state->settings;
    // At the limit new particles are dropped silently; none of the old ones make way.
    if (ParticleCount() >= settings.maxParticles) {
        return;
    }
    const Matrix4 space = settings.isLocal ? Matrix4{} : Host().LocalToWorld();
    const Ray start = PickStart(settings);

    Particle& particle = _state->particles.emplace_back();
    // A local particle moves along with its object, so the trail offset does not apply to it.
    particle.position = space.MultiplyPoint(start.origin) + (settings.isLocal ? Vector3::Zero : worldOffset);
    particle.velocity = space.MultiplyVector(start.direction) * Pick(settings.speed);
    // Kept above zero because SpriteAxes divides by it. Local particles get 1 here and take the
    // object's scale when drawn.
    particle.scale = std::max(space.Column(0).Magnitude(), VectorTolerance);
    particle.size = Pick(settings.size) * particle.scale;
    particle.degrees = Pick(settings.rotation);
    particle.spin = Pick(settings.spin);
    particle.phase = stream->Range(0.0f, 2.0f * Math::Pi);
    particle.lifetime = std::max(Pick(settings.lifetime), Time::FrameLength);
    if (!settings.colors.empty()) {
        particle.color = settings.colors[stream->Range(0, static_cast<int>(settings.colors.size()))];
    }
}

} // namespace Engine
