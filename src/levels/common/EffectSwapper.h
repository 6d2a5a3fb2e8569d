#pragma once

#include "engine/scene/Component.h"

namespace LevelElements {

/// Shows one of two effects, by the way in which its object is turning about z.
class EffectSwapper final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetLeft();
    void SetRight();

private:
    void OnStart() override;
    void Update() override;

    Engine::Ref<Engine::GameObject> _left;
    Engine::Ref<Engine::GameObject> _right;
    float _previousRotationZ = 0.0f;
};

} // namespace LevelElements
