#pragma once

#include "engine/scene/Component.h"

namespace Configs {
struct MiniGameSettings;
}

namespace Engine {
class Text;
}

namespace UI {

class UIMultiplierGameSlot;

/// A pointer that swings over a fan of slots. The value of the slot that it last passed is the player's choice.
class MultiplyMiniGame final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// 1 until the pointer has touched a slot.
    int CurrentMultiplierValue() const { return _currentMultiplierValue; }
    void SetCurrentMultiplierValue(int value) { _currentMultiplierValue = value; }
    /// The marker at the pointer's tip.
    Engine::GameObject& Selector() const { return *_selector; }
    /// In screen pixels.
    float SlotSelectedDistance() const { return _slotSelectedDistance; }

    /// Hands the values to the slots below this object, in hierarchy order.
    void Construct(const Configs::MiniGameSettings& settings);
    void StartGame(int currentBaseReward);
    void StopGame();
    /// Calls back when the pointer next stands on the first slot's value, unless the game is stopped before.
    void StartDisposeWhenBadResultReached(Engine::Action onBadResultReachedCallback);

private:
    void Update() override;
    void LateUpdate() override;

    void UpdateTexts();

    Engine::Ref<Engine::Text> _multiplierIndicator;
    Engine::Ref<Engine::Text> _currentRewardValue;
    Engine::Ref<Engine::GameObject> _pointerPivot;
    Engine::Ref<Engine::GameObject> _selector;
    float _speed = 25.0f;
    float _slotSelectedDistance = 1.0f;

    std::vector<Engine::Ref<UIMultiplierGameSlot>> _slots;
    std::string _sign;
    int _baseReward = 0;
    int _currentMultiplierValue = 1;
    bool _isStarted = false;
    Engine::Action _onBadResultReached;
};

} // namespace UI
