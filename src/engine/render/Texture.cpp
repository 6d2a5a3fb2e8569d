/*
 * Holds a picture in memory that is painted patch by patch; each successful Write raises the
 * version.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace Engine {

PixelTexture::PixelTexture(int width, int height)
    : _bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * Bitmap::Channels))} {
    _size = {static_cast<float>(width), static_cast<float>(height)};
}

void PixelTexture::Write(int x, int y, const Bitmap& patch) {
    // Checked before anything is copied, so a refused patch leaves the picture and its version
    // untouched.
    if (x < 0 || y < 0 || x + patch.width > _bitmap.width || y + patch.height > _bitmap.height) {
        throw std::out_of_range("The patch does not fit into the texture");
    }
    const int rowLength = patch.width * Bitmap::Channels;
    for (int row = 0; row < patch.height; ++row) {
        // In a texture 10 pixels wide, a patch at (2, 3) starts at byte (3 * 10 + 2) * 4 = 128.
        std::copy_n(patch.pixels.begin() + row * rowLength, rowLength,
                    _bitmap.pixels.begin() + ((y + row) * _bitmap.width + x) * Bitmap::Channels);
    }
    ++_version;
}

} // namespace Engine
