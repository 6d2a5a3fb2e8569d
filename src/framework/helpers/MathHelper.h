#pragma once

#include "engine/math/Vector.h"

namespace Infrastructure::MathHelper {

/// Maps `value` from the input range to the output range, which it never leaves. A reversed input range maps in
/// reverse; an empty one gives `oMin`.
constexpr float Remap(float iMin, float iMax, float oMin, float oMax, float value) {
    return Engine::Math::Lerp(oMin, oMax, Engine::Math::InverseLerp(iMin, iMax, value));
}

constexpr Engine::Vector3 Remap(float iMin, float iMax, Engine::Vector3 oMin, Engine::Vector3 oMax, float value) {
    return oMin + (oMax - oMin) * Engine::Math::InverseLerp(iMin, iMax, value);
}

} // namespace Infrastructure::MathHelper
