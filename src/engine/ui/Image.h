#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// How the fill amount of an Image uncovers it. `Radial` runs clockwise from the top.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A tinted sprite stretched over the rectangle, sliced if it has borders; the plain colour when there is no sprite.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }
    void SetUvRect(const Rect& uvRect) { _uvRect = uvRect; }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Rect FilledPart(const Rect& rect) const;
    void PaintSlices(Painter& painter, const Rect& rect, const Rect& shown) const;
    void PaintSector(Painter& painter, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
    float _borderScale = 1.0f;
    bool _preserveAspect = false;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1.0f;
    Rect _uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

} // namespace Engine
