/*
 * Holds the parts of the boss platform for the code that runs the finish, and pays the reward by
 * itself. The accessors expose objects bound in Describe, while the private handlers listen to the
 * states controller between OnEnable and OnDisable.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/configs/BossStateType.h"

namespace Engine {
class VirtualCamera;
}

namespace Infrastructure {
class CollisionHandler;
}

namespace LevelElements {

class BossAnimationController;
class BossStatesController;
class FinishPath;
class MoneyParticles;

/// The end of the pillars finish, with the boss on it. It pays the boss's reward once the boss has been squeezed.
class BossPlatformController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    // These accessors dereference without a check, so the fields behind them must be bound before
    // a caller asks.
    Infrastructure::CollisionHandler& BossTrigger() const { return *_bossTrigger; }
    Infrastructure::CollisionHandler& BossAngryTrigger() const { return *_bossAngryTrigger; }
    FinishPath& BossFinishPath() const { return *_bossFinishPath; }
    BossAnimationController& BossAnimator() const { return *_bossAnimator; }
    Engine::VirtualCamera& EndCamera() const { return *_camera; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBossStateChanged_Handler(BossStateType state);
    Engine::Routine Coroutine_WaitForMouthOpen();

    Engine::Ref<Infrastructure::CollisionHandler> _bossTrigger;
    Engine::Ref<FinishPath> _bossFinishPath;
    Engine::Ref<BossAnimationController> _bossAnimator;
    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Ref<Infrastructure::CollisionHandler> _bossAngryTrigger;
    Engine::Ref<MoneyParticles> _moneyParticles;
    // Source of the state event, needed as soon as the component is enabled.
    Engine::Ref<BossStatesController> _bossStatesController;
    // Seconds from SqueezedIdle to the launch of the coins.
    float _openMouthDelay = 0.0f;
};

} // namespace LevelElements
