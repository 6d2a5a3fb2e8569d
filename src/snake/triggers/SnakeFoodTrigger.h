#pragma once

#include "engine/core/Layers.h"
#include "engine/scene/Component.h"
#include "snake/triggers/ISnakeTrigger.h"

namespace Snake {

/// Says every frame whether there is food ahead, for the mouth to open.
class SnakeFoodTrigger : public Engine::Component, public ISnakeTrigger {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<bool> OnFoodInsideArea;

protected:
    /// Looks along the road.
    virtual bool ShouldOpenMouth() const;
    bool IsFoodInside(Engine::Vector3 lookDirection, Engine::Quaternion boxRotation) const;

private:
    void Update() override { OnFoodInsideArea.Raise(ShouldOpenMouth()); }

    Engine::LayerMask _layerMask;
    float _detectionDistance = 0.0f;
    Engine::Vector3 _overlapBox{2.0f, 1.0f, 2.0f};
};

} // namespace Snake
