#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Crusher {

/// The share of the arena's stickmen that has been eaten.
class ProgressBar final : public Engine::Component {
public:
    static inline Engine::Ref<ProgressBar> Instance;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override { Refresh(); }
    void Refresh();

    Engine::Ref<Engine::RectTransform> _progress;
    Engine::Ref<Engine::Image> _progressImage;
    /// Of the full bar.
    Engine::Vector2 _size;

    float _lastProgress = -1.0f;
};

} // namespace Crusher
