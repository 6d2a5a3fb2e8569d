#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// An SVG file, rasterised when it is first drawn. Its size is the `width` and `height` of the `<svg>` element, which
/// may also carry nine-slice borders: `data-border="24"` or `data-border="left bottom right top"`.
class Sprite final : public Texture {
public:
    struct Borders {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };

    void ReadFile(std::string bytes) override;
    Bitmap Rasterize(float density) const override;
    bool IsScalable() const override { return true; }

    const Borders& Border() const { return _border; }

private:
    std::string _svg;
    Borders _border;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace Engine
