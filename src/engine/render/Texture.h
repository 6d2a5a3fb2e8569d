#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Four bytes a pixel (red, green, blue, alpha not premultiplied), the top row first.
struct Bitmap {
    static constexpr int Channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A picture that can be drawn. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right.
class Texture : public Asset {
public:
    /// The size it is designed for, in pixels of the game's screen.
    Vector2 Size() const { return _size; }
    /// Differs after the picture has changed.
    int Version() const { return _version; }
    /// The picture at `density` times its size if it can be scaled, otherwise as it is.
    virtual Bitmap Rasterize(float density) const = 0;
    virtual bool IsScalable() const { return false; }

protected:
    Vector2 _size;
    int _version = 0;
};

/// A texture that code paints, such as a page of glyphs. It starts out transparent.
class PixelTexture final : public Texture {
public:
    PixelTexture(int width, int height);

    /// Copies `patch` in with its top left corner `x` from the left and `y` from the top. Throws unless it fits.
    void Write(int x, int y, const Bitmap& patch);
    Bitmap Rasterize(float /*density*/) const override { return _bitmap; }

private:
    Bitmap _bitmap;
};

} // namespace Engine
