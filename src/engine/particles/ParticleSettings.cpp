/*
 * Maps each particle setting to its key in content and rejects a combination the emitter cannot
 * run.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/assets/Fields.h"

namespace Engine {

void ParticleSettings::Describe(Fields& fields) {
    fields("playOnEnable", playOnEnable)("loop", loop)("delay", delay)("duration", duration);
    fields("burst", burst)("rate", rate)("maxParticles", maxParticles);
    fields("shape", shape)("radius", radius)("angle", angle)("box", box);
    fields("lifetime", lifetime)("speed", speed)("size", size)("rotation", rotation)("spin", spin)("colors", colors);
    fields("gravity", gravity)("drag", drag)("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);
    fields("isLocal", isLocal)("useUnscaledTime", useUnscaledTime);
    fields("sprite", sprite)("mesh", mesh)("isAdditive", isAdditive)("isOnTop", isOnTop);
    fields("facing", facing)("stretch", stretch)("flutter", flutter);
    // Without a duration, each step would end a cycle and make the burst due again, so the burst
    // would repeat every frame. The check applies only when reading.
    if (fields.IsReading() && loop && duration <= 0.0f) {
        fields.Fail("a loop needs a duration");
    }
}

} // namespace Engine
