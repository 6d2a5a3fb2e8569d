#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "framework/hub/IService.h"

#include <memory>

namespace Configs {
struct CamerasConfig;
}

namespace Engine {
class VirtualCamera;
}

namespace Infrastructure {

class ICoroutineRunnerService;

/// Frames a following camera for a level: the higher the level, the further back and the steeper.
class CameraServiceBase : public IService, public Engine::Object {
public:
    Engine::Vector3 GetOffsetForLevel(int level) const;
    float GetRotationForLevel(int level) const;

protected:
    /// Whether a long move follows the config's BlendCurve.
    enum class Blend { Linear, Curved };

    explicit CameraServiceBase(ICoroutineRunnerService& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    void SnapToLevel(int level);
    /// Leaves a running blend alone. The last step is the last one short of the end: there is no final snap.
    Engine::RoutineHandle StartBlendToLevel(int level, Blend blend);

    ICoroutineRunnerService& _coroutineRunner;
    std::shared_ptr<Configs::CamerasConfig> _camerasConfig;
    Engine::Ref<Engine::VirtualCamera> _levelCamera;

private:
    Engine::Routine Coroutine_AdjustCamera(Engine::Vector3 offset, float xRotation, Blend blend);
};

} // namespace Infrastructure
