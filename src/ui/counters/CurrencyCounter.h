#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace UI {

/// A label that shows one balance and counts up to it when asked.
class CurrencyCounter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The balance as saved, which the label may still be counting toward.
    virtual int Amount() const = 0;
    bool IsVisible() const { return _isVisible; }
    Engine::GameObject& Icon() const { return *_icon; }
    /// Where flying currency lands.
    Engine::GameObject& MoneyParticlesTarget() const { return *_moneyParticlesTarget; }

    /// Shows the balance at once.
    virtual void Show();
    void Hide();
    /// Sets the sorting order of the counter's own canvas: 1 lifts it above the popups, 0 puts it back.
    void OverrideSorting(int sortingIndex);

protected:
    /// Takes a second, from the value on display.
    Engine::RoutineHandle StartCountUp();
    void WriteAmount(int amount);

    Engine::Ref<Engine::Text> _label;

private:
    Engine::Routine Coroutine_CountUp(int from, int to);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _icon;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::GameObject> _moneyParticlesTarget;
    int _prevAmount = 0;
    bool _isVisible = false;
};

} // namespace UI
