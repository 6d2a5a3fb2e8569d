#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Crusher {

/// The "+n" that rises from the snake. The one in the snake's template stays inactive, and is copied for each use.
class CrusherPlusCurrencyLabel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `scaleMultiplier` is the snake's width; a wider snake gets a bigger label.
    void SpawnLabel(int amount, float scaleMultiplier) const;

private:
    Engine::Routine Coroutine_Rise();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;
    float _moveTime = 1.0f;
    float _moveHeight = 1.0f;
};

} // namespace Crusher
