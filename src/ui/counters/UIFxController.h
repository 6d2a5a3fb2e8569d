#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Infrastructure {
enum class CurrencyType;
}

namespace UI {

/// The fly-in of a reward: icons burst around a point and then fly to a counter.
class UIFxController final : public Engine::Component {
public:
    static inline Engine::Ref<UIFxController> Instance;

    void Describe(Engine::Fields& fields) override;

    /// Icons per flight.
    int ParticlesCount() const { return _particlesCount; }
    const Engine::PrefabPtr& OpenShopFX() const { return _openShopFX; }

    /// Between two screen positions. `onCurrencyReachedTarget` runs for every icon that lands and `onComplete` after
    /// the last; either may be empty. Neither runs once the scene is gone.
    void TransferCurrency(Infrastructure::CurrencyType type, Engine::Vector2 startPosition,
                          Engine::Vector2 targetPosition, Engine::Action onCurrencyReachedTarget,
                          Engine::Action onComplete);

    /// A flight to the counter of `type`, which counts up to its balance as the icons land.
    void TransferToCounter(Infrastructure::CurrencyType type, Engine::Vector2 startPosition, Engine::Action onComplete);

private:
    struct Flight;

    void OnCreate() override { Instance = this; }

    void Fly(const Flight& flight);
    Engine::Routine Coroutine_Vibrate();

    Engine::PrefabPtr _coinPrefab;
    Engine::PrefabPtr _gemsPrefab;
    Engine::PrefabPtr _openShopFX;
    Engine::Ref<Engine::GameObject> _coinsContainer;
    int _particlesCount = 20;
};

} // namespace UI
