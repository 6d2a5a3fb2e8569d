#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {

/// Eases its object after a target, on the chosen axes only.
class TargetFollower final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(Engine::GameObject& target, Engine::Vector3 offset);
    /// Starting jumps to the target at once. Following ends with the level.
    void EnableFollow(bool isEnabled);

private:
    Engine::Vector3 DesiredPosition() const;
    Engine::Routine Coroutine_Follow();

    Engine::Ref<Engine::GameObject> _target;
    Engine::Vector3 _offset;
    float _smoothSpeed = 0.125f;
    bool _shouldFollowX = false;
    bool _shouldFollowY = false;
    bool _shouldFollowZ = false;
    Engine::RoutineHandle _followCoroutine;
};

} // namespace Infrastructure
