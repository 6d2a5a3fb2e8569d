#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Crusher {

/// An arrow beside the player's snake that turns its object towards an objective. ArrowMediator decides which shows.
class AbstractArrow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// What it points at; null while there is nothing.
    virtual Engine::GameObject* Target() const = 0;
    virtual void Show();
    virtual void Hide();
    bool IsShowing() const { return _isShowing; }

    /// It has been asked for, and a stronger arrow is up.
    bool IsWaitingForShow = false;

protected:
    /// Every frame. The base points at the target while showing, and is invisible when that is close or missing.
    virtual void OnUpdate();
    /// To the target, along the ground.
    Engine::Vector3 DeltaPosition() const;
    float Distance() const { return DeltaPosition().Magnitude(); }
    Engine::GameObject& Arrow() const { return *_arrow; }

private:
    void OnLoaded() override;
    void Update() final { OnUpdate(); }
    void SetVisible(bool isVisible);

    Engine::Ref<Engine::GameObject> _arrow;
    float _invisibleDistance = 0.0f;

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    bool _isShowing = true;
};

} // namespace Crusher
