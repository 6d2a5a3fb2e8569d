/*
 * Submits one textured quad for its object, given by a centre and two half axes that come from the
 * object's pose or, when facing the camera, from the view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

constexpr float PixelsPerUnit = 100.0f;

} // namespace

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", _sprite)("color", _color)("size", _size);
    fields("facesCamera", _facesCamera)("isFogged", _isFogged)("isAdditive", _isAdditive);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!_sprite) {
        return;
    }
    // A 200 by 100 pixel sprite without a size of its own becomes 2 by 1 units, so half is (1,
    // 0.5).
    const Vector2 half = (_size == Vector2{} ? _sprite->Size() / PixelsPerUnit : _size) * 0.5f;
    const Matrix4& pose = Host().LocalToWorld();
    Vector3 right = pose.Column(0) * half.x;
    Vector3 up = pose.Column(1) * half.y;
    if (_facesCamera) {
        // Keeps the length of each axis, and so the object's scale, but drops its rotation.
        right = list.GetView().right * right.Magnitude();
        up = list.GetView().up * up.Magnitude();
    }
    const Vector3 center = pose.Column(3);
    if (list.BeginSprites(center, (right + up).Magnitude(), {.isAdditive = _isAdditive, .isFogged = _isFogged})) {
        list.AddSprite(_sprite.get(), center, right, up, _color);
    }
}

} // namespace Engine
