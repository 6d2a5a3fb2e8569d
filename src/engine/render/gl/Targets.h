#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <array>

namespace Engine::Gl {

/// What a picture is drawn into: the shadow map, a multisampled buffer for whatever has depth, and the plain buffer
/// that this is resolved to.
class Targets {
public:
    Targets();

    /// Throws std::runtime_error when the driver cannot draw at this size.
    void Resize(int width, int height);

    void UseShadowMap() const;
    void UseMultisampled() const;
    /// Drawing goes on in the plain buffer.
    void Resolve() const;
    /// Copies the finished picture into the window, with its bottom left corner there and black round it.
    void Show(int x, int y) const;
    Bitmap Read() const;

private:
    enum Frame { ShadowFrame, MultisampledFrame, PlainFrame, FrameCount };
    enum Buffer { MultisampledColor, MultisampledDepth, PlainColor, BufferCount };

    void Attach(Buffer buffer, GLenum attachment, GLenum format, int samples) const;

    std::array<GLuint, FrameCount> _frames{};
    std::array<GLuint, BufferCount> _buffers{};
    int _width = 0;
    int _height = 0;
};

} // namespace Engine::Gl
