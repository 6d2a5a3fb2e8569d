#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Crusher {

/// The load of bones against the Capacity upgrade, whose level sets the height of the marker line. The runner's length
/// bonus is not counted, so the bar can pass the line while the snakes can still eat.
class CapacityBar final : public Engine::Component {
public:
    static inline Engine::Ref<CapacityBar> Instance;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void SetSize();
    Engine::Color ColorOf(float load) const;
    Engine::Routine Coroutine_Blink();

    Engine::Ref<Engine::RectTransform> _progress;
    Engine::Ref<Engine::Image> _progressImage;
    /// Of the full bar.
    Engine::Vector2 _size;
    /// The sign that blinks at a full load.
    Engine::Ref<Engine::GameObject> _overWeight;
    float _blinkSpeed = 1.0f;
    float _blinkScale = 0.0f;
    Engine::Color _green{0.0f, 1.0f, 0.0f};
    Engine::Color _yellow{1.0f, 1.0f, 0.0f};
    Engine::Color _red{1.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::RectTransform> _maxLine;
    Engine::Ref<Engine::RectTransform> _maxLabel;
    float _nonMaxLabelX = 0.0f;
    float _maxLabelX = 0.0f;
    /// The marker's height at the base level, and the share of the upgrade's range at which it reaches the top.
    float _startY = 0.3f;
    float _maxLevel = 0.5f;

    Engine::RoutineHandle _blinkRoutine;
    float _lastFill = -1.0f;
};

} // namespace Crusher
