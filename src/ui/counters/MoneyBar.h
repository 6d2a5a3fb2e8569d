#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace UI {

/// The coin balance, written at once and with a bounce on every change.
class MoneyBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCurrencyChanged_Handler(int coins);
    void RefreshText();

    Engine::Ref<Engine::Text> _moneyText;
    Engine::Ref<Engine::GameObject> _rootToBounce;
    bool _shouldPlayBounceEffect = false;
    Engine::Vector3 _scaleMax = Engine::Vector3::One;
    float _duration = 0.0f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    Engine::Tween _bounceTween;
    Engine::Vector3 _startScale;
};

} // namespace UI
