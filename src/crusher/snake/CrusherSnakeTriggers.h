#pragma once

#include "snake/triggers/SnakeFoodTrigger.h"
#include "snake/triggers/SnakeTriggers.h"

namespace Snake {

class CrusherSnakeTriggers final : public SnakeTriggers {
public:
    void OnFoodInsideArea_Handler(bool isInside) override { OnFoodInsideArea.Raise(IsSelling || isInside); }

    /// Keeps the mouth open.
    bool IsSelling = false;
};

/// Looks for stickmen where the head faces, and opens the mouth only while there is room for their bones.
class CrusherSnakeFoodTrigger final : public SnakeFoodTrigger {
public:
    void Describe(Engine::Fields& fields) override;

private:
    bool ShouldOpenMouth() const override;

    Engine::Ref<Engine::GameObject> _head;
};

} // namespace Snake
