#pragma once

#include "crusher/arrows/AbstractArrow.h"

namespace Infrastructure {
enum class CurrencyType;
}

namespace Crusher {

/// Leads to the arena's first building.
class ArrowToDestroyableBuilding final : public AbstractArrow {
public:
    static inline Engine::Ref<ArrowToDestroyableBuilding> Instance;

    Engine::GameObject* Target() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Leads to the next-level point while that is shown, once the player knows about chests and has been here before.
class ArrowToNextLevel final : public AbstractArrow {
public:
    static inline Engine::Ref<ArrowToNextLevel> Instance;

    Engine::GameObject* Target() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStateChanged_Handler(bool isShown);

    bool _shouldShowArrow = false;
};

/// Leads to the sell point while the bones fill the capacity.
class ArrowToSellBonesZone final : public AbstractArrow {
public:
    static inline Engine::Ref<ArrowToSellBonesZone> Instance;

    Engine::GameObject* Target() const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAnyCurrencyChanged_Handler(Infrastructure::CurrencyType type, int amount);
};

class ArrowToUpgradeZone final : public AbstractArrow {
public:
    static inline Engine::Ref<ArrowToUpgradeZone> Instance;

    Engine::GameObject* Target() const override;

private:
    void OnCreate() override;
};

/// Leads to the hint about the first stickman.
class TutorialArrowToEatItLabel final : public AbstractArrow {
public:
    static inline Engine::Ref<TutorialArrowToEatItLabel> Instance;

    void Initialize(Engine::GameObject& target) { _target = target; }
    Engine::GameObject* Target() const override { return _target; }

private:
    void OnCreate() override;

    Engine::Ref<Engine::GameObject> _target;
};

} // namespace Crusher
