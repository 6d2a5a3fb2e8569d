/*
 * Owns the framebuffers that a picture passes through. Resize has to give the buffers their
 * storage before anything is drawn into them; then UseMultisampled, Resolve, and Show or Read
 * follow in that order. The shadow map has a fixed size and is set up once in the constructor. The
 * methods work by changing the framebuffer bindings, so each leaves its own target bound for what
 * comes next.
 */
#include "engine/render/gl/Targets.h"

#include "engine/render/View.h"
#include "engine/render/gl/Programs.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine::Gl {

namespace {

/// Every implementation of OpenGL ES 3 has this many.
constexpr int Samples = 4;

} // namespace

Targets::Targets() {
    glGenFramebuffers(FrameCount, _frames.data());
    glGenRenderbuffers(BufferCount, _buffers.data());

    GLuint shadowMap = 0;
    glGenTextures(1, &shadowMap);
    // The map stays bound to its own unit, where the programs' samplers look for it. Unit 0 is
    // made active again below, so that later texture bindings do not replace it.
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowArea::Resolution, ShadowArea::Resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then yields the result of a depth comparison instead of the depth, and linear
    // filtering blends the results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[ShadowFrame]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

void Targets::Resize(int width, int height) {
    if (width == _width && height == _height) {
        return;
    }
    _width = width;
    _height = height;
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[PlainFrame]);
    // Zero samples makes this an ordinary renderbuffer, which can be read back and copied to the
    // window.
    Attach(PlainColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[MultisampledFrame]);
    Attach(MultisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples);
    Attach(MultisampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{}", width, height));
    }
}

void Targets::UseShadowMap() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[ShadowFrame]);
    glViewport(0, 0, ShadowArea::Resolution, ShadowArea::Resolution);
}

void Targets::UseMultisampled() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[MultisampledFrame]);
    glViewport(0, 0, _width, _height);
}

void Targets::Resolve() const {
    // Only the draw side is rebound: the multisampled frame must still be bound for reading, as
    // UseMultisampled leaves it. Resolving samples needs equal rectangles on both sides.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frames[PlainFrame]);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[PlainFrame]);
}

void Targets::Show(int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frames[PlainFrame]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Targets::Read() const {
    const int rowLength = _width * Bitmap::Channels;
    Bitmap bitmap{_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(rowLength * _height))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frames[PlainFrame]);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. With a height of 5,
    // rows 0 and 1 trade places with 4 and 3, and row 2 stays.
    for (int row = 0; row < _height / 2; ++row) {
        const auto start = bitmap.pixels.begin() + row * rowLength;
        std::swap_ranges(start, start + rowLength, bitmap.pixels.end() - (row + 1) * rowLength);
    }
    // Whatever alpha blending left behind is overwritten, so the bitmap is opaque.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::Channels) {
        bitmap.pixels[alpha] = 255;
    }
    return bitmap;
}

// Works on the framebuffer that is bound, so Resize binds the right one before each group of
// calls.
void Targets::Attach(Buffer buffer, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, _buffers[buffer]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _buffers[buffer]);
}

} // namespace Engine::Gl
