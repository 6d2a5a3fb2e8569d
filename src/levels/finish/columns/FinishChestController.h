#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace LevelElements {

/// The chest on the platform behind the last column.
class FinishChestController final : public Engine::Component {
public:
    Engine::Event<> OnChestOpened;

    void Describe(Engine::Fields& fields) override;

    void Activate() { StartCoroutine(Coroutine_Open()); }

private:
    Engine::Routine Coroutine_Open();

    Engine::Ref<Engine::Animator> _animator;
    float _animationDuration = 1.5f;
};

} // namespace LevelElements
