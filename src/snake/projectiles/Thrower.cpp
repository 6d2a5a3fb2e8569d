/*
 * Keeps a pool of bullets and fires them in volleys from a coroutine. Initialize must come before
 * StartThrow, since it stores the runner that starts the coroutine and fills the pool. Each volley
 * takes one bullet for each point of the bifurcator, and a bullet becomes available again once its
 * object is inactive.
 */
#include "snake/projectiles/Thrower.h"

#include "engine/assets/Fields.h"
#include "framework/configs/SecondFinishConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "framework/startup/GameSceneReferences.h"
#include "snake/projectiles/Bullet.h"
#include "snake/projectiles/ProjectilesBifurcator.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

namespace {

bool IsInFlight(const Ref<Bullet>& bullet) {
    // The active flag is the whole record of who is in use: AddBullet clears it and
    // Coroutine_Throw sets it.
    return bullet->Host().IsActiveSelf();
}

} // namespace

void Thrower::Describe(Fields& fields) {
    fields("defaultBulletCount", _defaultBulletCount)("bulletPrefab", _bulletPrefab);
    fields("bifurcator", _bifurcator)("offsetVector", _offsetVector);
}

void Thrower::Initialize(ICoroutineRunnerService& runner, const Configs::SecondFinishConfig& config,
                         GameObject& bulletSpawnPoint, float delay) {
    // A damaged save must not ask for millions of bullets a volley.
    const int count =
        std::min(TinyPlayerData::ProjectilesBirfucationUpgradesCount(), config.MaxBirfucationUpgradesCount);
    _coroutineRunnerService = runner;
    _bulletSpawnPoint = bulletSpawnPoint;
    _delay = delay;
    _delayBetweenShots = config.DelayBetweenShots;
    _damage = TinyPlayerData::DamageUpgradesCount();
    _finalScale = config.GetProjectileFinalScale(count);
    _bifurcator->Initialize(count);

    // Damage, offset and scale reach a bullet only when it is created, so a repeated Initialize
    // has to replace the old pool, bullets in flight included.
    DestroyPool();
    for (int i = 0; i < _defaultBulletCount; ++i) {
        AddBullet();
    }
}

void Thrower::StartThrow() {
    _throwCoroutine = _coroutineRunnerService->StartCoroutine(Coroutine_Throw());
}

bool Thrower::AreAllBulletsReachTarget() const {
    return std::ranges::none_of(_bulletPool, IsInFlight);
}

void Thrower::DestroyPool() {
    for (const Ref<Bullet>& bullet : std::exchange(_bulletPool, {})) {
        if (bullet) {
            Destroy(bullet->Host());
        }
    }
}

Bullet& Thrower::AddBullet() {
    Bullet& bullet = Instantiate<Bullet>(_bulletPrefab, &GameSceneReferences::GameRoot());
    bullet.Init(_damage, _offsetVector, _finalScale);
    bullet.Host().SetActive(false);
    return *_bulletPool.emplace_back(bullet);
}

Bullet& Thrower::TakeBullet() {
    // The pool grows when it runs dry and keeps its new size: with 4 bullets all in flight, a
    // volley of 3 leaves it at 7.
    const auto idle = std::ranges::find_if_not(_bulletPool, IsInFlight);
    return idle != _bulletPool.end() ? **idle : AddBullet();
}

Routine Thrower::Coroutine_Throw() {
    co_await WaitSeconds(_delay);
    // The loop has no exit of its own; StopThrow ends it, also when the component is disabled.
    while (true) {
        for (const Vector3 point : _bifurcator->Points()) {
            Bullet& bullet = TakeBullet();
            bullet.Host().SetPosition(_bulletSpawnPoint->Position());
            bullet.SetBifurcationParameters(point, _bifurcator->MoveTime());
            // Activation comes after the placing, so the bullet never shows at its old position,
            // and before the next TakeBullet, which would otherwise pick the same bullet again.
            bullet.Host().SetActive(true);
            bullet.Throw();
            bullet.StartBifurcation();
        }
        OnBulletThrowed.Raise();
        co_await WaitSeconds(_delayBetweenShots);
    }
}

} // namespace Snake
