#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// Something that a canvas shows in its object's rectangle: an Image or a Text.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Whether it catches the presses on its rectangle, which then go to the nearest handler at or above it and not to
    /// what lies behind. An object with a pointer handler of its own catches them anyway.
    bool TakesPresses() const { return _takesPresses; }
    void SetTakesPresses(bool takesPresses) { _takesPresses = takesPresses; }

    /// The canvas's side.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

private:
    Color _color;
    bool _takesPresses = false;
};

} // namespace Engine
