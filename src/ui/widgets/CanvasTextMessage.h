#pragma once

#include "engine/scene/Component.h"
#include "ui/core/CanvasMessageType.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace UI {

/// A line of text that fades in and out again over `time` seconds.
class CanvasTextMessage final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    CanvasMessageType MessageType() const { return _messageType; }

    void Show();
    void ForceHide();
    void SetColor(float alpha);

private:
    void OnCreate() override;
    void OnDisable() override { ForceHide(); }

    Engine::Routine Coroutine_Show();

    CanvasMessageType _messageType = CanvasMessageType::NextLevel;
    Engine::Ref<Engine::Image> _back;
    Engine::Ref<Engine::Text> _text;
    float _time = 0.0f;
    float _backAlpha = 1.0f;
};

} // namespace UI
