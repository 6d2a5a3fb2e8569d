#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace UI {

class MultiplyMiniGame;

/// One value of the mini-game. It swells, and becomes the game's choice, while the pointer's tip is near.
class UIMultiplierGameSlot final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int Value() const { return _value; }
    Engine::GameObject& SelectedState() const { return *_selectedState; }

    void Initialize(MultiplyMiniGame& multiplyMiniGame, int value, std::string_view sign);

private:
    void Update() override;

    Engine::Ref<Engine::Text> _valueText;
    Engine::Ref<Engine::GameObject> _selectedState;
    Engine::Ref<MultiplyMiniGame> _miniGame;
    int _value = 0;
};

} // namespace UI
