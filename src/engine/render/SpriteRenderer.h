#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// An unlit picture in the scene, centred on its object in the object's x-y plane and seen from both sides.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    SpritePtr _sprite;
    Color _color;
    /// In the object's units; when zero, one unit for every hundred pixels of the sprite.
    Vector2 _size;
    bool _facesCamera = false;
    bool _isFogged = true;
    bool _isAdditive = false;
};

} // namespace Engine
