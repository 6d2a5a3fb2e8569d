#pragma once

#include "engine/navigation/Navigation.h"

namespace Engine {

/// Walks its object over the navigation mesh, around other agents, and turns it the way it goes. It may exist before
/// the mesh does, be given orders while disabled, and have its object moved by others; it keeps its destination
/// through all of that and through a rebuild of the mesh.
class NavMeshAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }

    /// Heads for the reachable point nearest to `destination`.
    void SetDestination(Vector3 destination);
    /// Forgets the destination and stands.
    void ResetPath();
    /// 0 without a destination; infinite while the path is pending.
    float RemainingDistance() const { return _remainingDistance; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    float _speed = 3.5f;
    float _acceleration = 30.0f;
    /// Degrees per second.
    float _angularSpeed = 720.0f;
    float _radius = 0.3f;
    float _stoppingDistance = 0.1f;
    NavAreaMask _areas;

    std::optional<Vector3> _destination;
    bool _hasNewOrder = false;
    float _remainingDistance = 0.0f;
    /// Its place in the crowd while it walks; a standing agent costs nothing.
    int _slot = -1;
    Vector3 _lastPosition;
};

} // namespace Engine
