#pragma once

#include "engine/scene/Component.h"
#include "ui/core/UIPanelType.h"

namespace Engine {
class Canvas;
}

namespace UI {

/// A full-screen view. Hiding switches off its inner root and its canvas, never its own object, so a subscription
/// that must end with the view is made in OnShow and dropped in OnHide.
class UIPanel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    UIPanelType PanelType() const { return _panelType; }
    bool IsVisible() const { return _isVisible; }

    /// Called once, when the screen service collects the panel. Hides it without OnHide.
    virtual void Init();
    virtual void UpdateView() {}
    /// Called when the scene's services are disposed.
    virtual void Dispose() {}

    /// For the screen service, which keeps track of the current panel.
    void Show();
    void Hide();
    /// Hides without OnHide.
    void ForceHide() { SetActive(false); }
    void SetActive(bool active);

protected:
    virtual void OnShow() {}
    /// Also runs when the panel is destroyed, shown or not, and by then the services may be gone.
    virtual void OnHide() {}

    void OnDestroy() override { Hide(); }

private:
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Canvas> _panelCanvas;
    UIPanelType _panelType = UIPanelType::UNKNOWN;
    bool _isVisible = false;
};

} // namespace UI
