#pragma once

#include "engine/math/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Snake {

/// Makes the label that shows what a destroyed pillar has paid.
class MoneyEmitter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void EmitMoney(Engine::GameObject& spawnRoot) const { Instantiate(_moneyPlane, &spawnRoot); }

private:
    Engine::PrefabPtr _moneyPlane;
};

/// That label: it pops up, rises, fades and destroys itself.
class MoneyEffectsController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<Engine::Text> _moneyText;
    Engine::Ref<Engine::RectTransform> _uiRoot;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Vector3 _fromOffset;
    Engine::Vector3 _toOffset;
    float _moveDuration = 0.0f;
    float _scaleDuration = 0.0f;
    float _fadeDuration = 0.0f;
    Engine::Ease _moveEase = Engine::Ease::OutQuad;
    Engine::Ease _scaleEase = Engine::Ease::OutQuad;
    Engine::Vector3 _startScale;
};

} // namespace Snake
