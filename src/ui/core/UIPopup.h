#pragma once

#include "engine/scene/Component.h"
#include "ui/core/UIPopupType.h"

namespace UI {

/// A dialog over the current panel. Hiding switches off its root, a child of its own object.
class UIPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    UIPopupType PopupType() const { return _popupType; }
    Engine::GameObject& Root() const { return *_root; }
    bool IsVisible() const { return _isVisible; }

    /// Called once, when the screen service collects the popup. Hides it without OnHide.
    virtual void Init();
    virtual void UpdateView() {}

    void Show();
    void Hide();
    /// Hides without OnHide.
    void ForceHide() { SetActive(false); }
    void SetActive(bool active);

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

    void OnDisable() override { Hide(); }

private:
    UIPopupType _popupType = UIPopupType::UNKNOWN;
    Engine::Ref<Engine::GameObject> _root;
    bool _isVisible = false;
};

} // namespace UI
