#pragma once

#include "engine/ui/Button.h"

namespace Engine {

/// A switch that each tap flips. Its look is up to whoever listens.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when this changes it.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }

private:
    void OnPointerClick(const PointerEvent& event) override;

    bool _isOn = false;
};

} // namespace Engine
