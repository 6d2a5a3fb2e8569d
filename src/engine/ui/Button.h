#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// What buttons, toggles and sliders share. One that is not interactable still catches presses, and ignores them.
class Selectable : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

private:
    bool _isInteractable = true;
};

class Button final : public Selectable, public IPointerClickHandler {
public:
    /// Raised after the content's own "onClick" bindings have run.
    Event<> OnClick;

    void Describe(Fields& fields) override;

    /// Does what a tap does: nothing while it is hidden, disabled or not interactable.
    void Click();

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Bindings _onClick;
};

} // namespace Engine
