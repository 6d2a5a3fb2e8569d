#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Configs {
struct SecondFinishConfig;
}

namespace Infrastructure {
class ICoroutineRunnerService;
}

namespace Snake {

class Bullet;
class ProjectilesBifurcator;

/// Fires volleys of pooled bullets, as many and as strong as the player's upgrades make them.
class Thrower final : public Engine::Component {
public:
    /// Once for each volley.
    Engine::Event<> OnBulletThrowed;

    void Describe(Engine::Fields& fields) override;

    /// `delay` is the wait before the first volley.
    void Initialize(Infrastructure::ICoroutineRunnerService& runner, const Configs::SecondFinishConfig& config,
                    Engine::GameObject& bulletSpawnPoint, float delay);
    void StartThrow();
    void StopThrow() { _throwCoroutine.Stop(); }
    /// None is in flight.
    bool AreAllBulletsReachTarget() const;

private:
    void OnDisable() override { StopThrow(); }
    void OnDestroy() override { DestroyPool(); }

    void DestroyPool();
    Bullet& AddBullet();
    Bullet& TakeBullet();
    Engine::Routine Coroutine_Throw();

    int _defaultBulletCount = 0;
    /// Its root is inactive, so that filling the pool shows neither trails nor explosions.
    Engine::PrefabPtr _bulletPrefab;
    Engine::Ref<ProjectilesBifurcator> _bifurcator;
    Engine::Vector3 _offsetVector;

    Engine::Ref<Infrastructure::ICoroutineRunnerService> _coroutineRunnerService;
    Engine::Ref<Engine::GameObject> _bulletSpawnPoint;
    std::vector<Engine::Ref<Bullet>> _bulletPool;
    Engine::RoutineHandle _throwCoroutine;
    int _damage = 0;
    Engine::Vector3 _finalScale;
    float _delay = 0.0f;
    float _delayBetweenShots = 0.0f;
};

} // namespace Snake
