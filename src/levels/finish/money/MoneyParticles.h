#pragma once

#include "engine/math/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Infrastructure {
class ResourcesService;
}

namespace LevelElements {

/// Pays a reward as a shower of coins, which jump up, fall back and fly to a counter. Each credits its share.
class MoneyParticles : public Engine::Component {
public:
    struct Settings {
        void Describe(Engine::Fields& fields);

        int ParticlesCount = 0;
        Engine::Ref<Engine::GameObject> GenerationPoint;
        /// The radius of the disc that the coins start from.
        float GenerationSpreadCoefficient = 1.0f;
        float LaunchDelay = 0.0f;
        float PhasesDelay = 0.0f;
        float JumpHeight = 1.0f;
        float MinJumpHeightCoeff = 1.0f;
        float JumpDuration = 0.0f;
        Engine::Ease JumpEase = Engine::Ease::OutQuad;
        Engine::Vector3 JumpRotation{0.0f, 270.0f, 90.0f};
        float FallOffset = 0.0f;
        float FallDuration = 0.0f;
        Engine::Ease FallEase = Engine::Ease::OutQuad;
        Engine::Vector3 FallRotation{45.0f, 0.0f, 90.0f};
        /// A flight takes this many seconds divided by its length.
        float ToCounterDuration = 1.0f;
        Engine::Vector3 ToCounterRotation{45.0f, 450.0f, 90.0f};
        Engine::Vector3 ToCounterScale{0.7f, 0.7f, 0.7f};
    };

    /// The last coin has arrived and the whole reward is credited.
    Engine::Event<> OnComplete;

    void Describe(Engine::Fields& fields) override;

    /// Comes after the component has been enabled, and before Activate.
    void Init(int reward);
    /// `targetTransform` is an element on the screen.
    virtual void Activate(Engine::GameObject& targetTransform);

protected:
    int CoinCount() const { return static_cast<int>(_preparedMoneyObjects.size()); }
    virtual Infrastructure::ResourcesService& GetResourcesService() const;
    virtual void OnParticleComplete(Engine::GameObject& particle);

private:
    void OnEnable() override;

    Engine::Vector3 NewSpawnPoint() const;
    /// In line with the counter, as deep in the picture as the shower.
    Engine::Vector3 TargetPoint() const;
    void Animate(Engine::GameObject& coin);
    Engine::Routine Coroutine_Launch();
    Engine::Routine Coroutine_FlyToCounter(Engine::Ref<Engine::GameObject> coin);

    Engine::PrefabPtr _moneyPrefab;
    std::vector<Engine::Ref<Engine::GameObject>> _preparedMoneyObjects;
    Settings _settings;

    int _completedCount = 0;
    int _objectCost = 0;
    int _unusedCost = 0;
    Engine::Ref<Engine::GameObject> _targetTransform;
};

} // namespace LevelElements
