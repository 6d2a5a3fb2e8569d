#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace UI {

/// A hint in the arena that hides itself by a rule of its own, which runs only while it is showing.
class TutorialLabel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsShowing() const { return _isShowing; }
    const std::string& Text() const;
    void SetText(std::string_view text);

    virtual void Show() { SetShowing(true); }
    virtual void Hide() { SetShowing(false); }

protected:
    /// Hides the hint when it is set to start hidden.
    virtual void OnAwake();
    virtual void OnUpdate() {}
    virtual void OnOnDestroy() {}

private:
    void OnCreate() final { OnAwake(); }
    void Update() final;
    void OnDestroy() final { OnOnDestroy(); }

    void SetShowing(bool isShowing);

    bool _hideOnAwake = false;
    Engine::Ref<Engine::GameObject> _label;
    Engine::Ref<Engine::Text> _text;
    bool _isShowing = true;
};

/// Hides once its condition holds.
class ConditionTutorialLabel : public TutorialLabel {
protected:
    virtual bool IsPassed() const = 0;
    virtual void OnPassed() {}

    void OnUpdate() override;
};

} // namespace UI
