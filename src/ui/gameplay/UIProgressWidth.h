#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace UI {

/// A bar whose width eases toward a value from 0 to 1, in the colours of the skin being worn.
class UIProgressWidth : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Jumps to `startValue` and takes on the worn skin's look.
    void Init(float startValue);
    void SetValue(float value) { _targetValue = value; }

private:
    void Update() override;

    void ApplySkin();
    float WidthOfValue() const { return _value * (_maxWidth - _widthoffset); }
    void SetBarWidth(float width);
    void RefreshPercents();

    Engine::Ref<Engine::RectTransform> _bar;
    Engine::Ref<Engine::Image> _progressBarPointImage;
    Engine::Ref<Engine::Image> _completedProgressBarImage;
    float _widthoffset = 0.0f;
    Engine::Ref<Engine::Text> _persents;
    float _maxWidth = 0.0f;
    float _value = 0.0f;
    float _targetValue = 0.0f;
    bool _isInitialized = false;
};

} // namespace UI
