/*
 * Drives a shader value on a list of materials from the clock, so every instance with the same
 * settings swings in step.
 */
#include "levels/visuals/PingPongDissolve.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

using namespace Engine;

namespace LevelElements {

void PingPongDissolve::Describe(Fields& fields) {
    fields("minValue", _minValue)("maxValue", _maxValue)("freq", _freq)("phase", _phase)("mat", _mat);
}

void PingPongDissolve::Update() {
    const auto wave = static_cast<float>(std::sin(_freq * Time::Now() + _phase));
    // Brings the sine from -1..1 to 0..1: a wave of 0 gives the midpoint of the two values.
    const float fill = Math::Lerp(_minValue, _maxValue, 0.5f * (wave + 1.0f));
    for (const MaterialPtr& material : _mat) {
        material->SetFloat("_Fill", fill);
    }
}

} // namespace LevelElements
