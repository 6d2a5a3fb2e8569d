#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Material;
class MeshRenderer;
class Text;
} // namespace Engine

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

class ConeBlendShapeController;

/// A pillar that dissolves as projectiles take its hit points. At none it pays, opens its lane and collapses.
class PillarController final : public Engine::Component {
public:
    /// Raised once the dissolving has caught up, a moment after IsDestroyed turns true.
    Engine::Event<> OnPillarDestroyed;

    void Describe(Engine::Fields& fields) override;

    void Initialize(int healthPoints);
    /// What the pillar's own material is made from.
    const Engine::Material& Material() const { return *_material; }
    void SetMaterial(const std::shared_ptr<Engine::Material>& newMaterial);
    bool IsDestroyed() const { return _isDestroyed; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEnterTrigger_Handler(Engine::Collider& other);
    void RefreshFill();
    void RefreshView();
    void SetFill(float fill);
    Engine::Routine Coroutine_Dissolve(float oldFill);
    Engine::Routine Coroutine_Destroy();

    Engine::Ref<Engine::GameObject> _pillarModelRoot;
    Engine::Ref<Engine::MeshRenderer> _pillarMeshRenderer;
    Engine::Ref<Infrastructure::CollisionHandler> _collisionHandler;
    Engine::Ref<Engine::Text> _healthPointsText;
    std::shared_ptr<Engine::Material> _material;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    /// What blocks the way between this pillar and its neighbours.
    std::vector<Engine::Ref<Engine::Collider>> _gapColliders;
    Engine::Ref<ConeBlendShapeController> _coneBlendShapeController;
    float _scaleDuration = 0.0f;
    float _minFillAmount = 0.0f;
    float _maxFillAmount = 1.0f;
    float _speed = 1.0f;

    Engine::RoutineHandle _dissolveCoroutine;
    int _healthPoints = 0;
    int _maxHealth = 0;
    bool _canBeDestroyed = false;
    bool _isDestroyed = false;
};

} // namespace LevelElements
