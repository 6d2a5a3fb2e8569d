#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace LevelElements {

/// The pair of confetti cannons that fires where the climb ends.
class FinishCompleteFXController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ActivateOn(Engine::GameObject& parent);

private:
    Engine::Ref<Engine::ParticleSystem> _mainLeft;
    Engine::Ref<Engine::ParticleSystem> _mainRight;
    Engine::Ref<Engine::ParticleSystem> _left;
    Engine::Ref<Engine::ParticleSystem> _right;
};

} // namespace LevelElements
