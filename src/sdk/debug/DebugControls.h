#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class RectTransform;
class Sprite;
} // namespace Engine

namespace TessivarSDK {

/// A click on one of the buttons gives it the sprite at the same place in the list.
class ButtonsComponent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Ref<Engine::Button>> _buttons;
    std::vector<std::shared_ptr<Engine::Sprite>> _images;
};

/// Shares a rectangle's width among the cells of its object's grid.
class GridLayoutComponent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    int _columns = 2;
};

/// Makes the button of its object the first choice.
class SelectButton final : public Engine::Component {
private:
    void OnStart() override;
};

/// Shows a switch's state as one of two objects.
class BoolData final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(bool isActive);

private:
    Engine::Ref<Engine::GameObject> _activeElement;
    Engine::Ref<Engine::GameObject> _inActiveElement;
};

} // namespace TessivarSDK
