/*
 * Turns the text of an SVG file into pixels in two steps. ReadFile keeps the text and takes just
 * the size and the borders from its opening element. Rasterize renders the kept text anew at each
 * density it is asked for. Either throws a ContentError with the path when the content cannot be
 * used.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cctype>
#include <charconv>

namespace Engine {

namespace {

/// The numbers in an attribute of `tag`; none when it is absent.
std::vector<float> ReadNumbers(std::string_view tag, std::string_view attribute) {
    const std::string key = std::string(attribute) + '=';
    std::size_t start = tag.find(key);
    // Without whitespace before it, the match is the tail of a longer name, as in stroke-width,
    // and the search goes on.
    while (start != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[start - 1]))) {
        start = tag.find(key, start + 1);
    }
    std::vector<float> numbers;
    if (start == std::string_view::npos) {
        return numbers;
    }
    const char* end = tag.data() + tag.size();
    // Each number follows one character: the opening quote or a separator.
    for (const char* cursor = tag.data() + start + key.size(); cursor < end;) {
        // Exactly one character is skipped before each number, so "24 8" gives 24 and 8. In "24px"
        // the p is skipped, the x is no number, and the list ends with 24.
        float number = 0.0f;
        const auto [next, error] = std::from_chars(cursor + 1, end, number);
        if (error != std::errc()) {
            break;
        }
        numbers.push_back(number);
        cursor = next;
    }
    return numbers;
}

} // namespace

void Sprite::ReadFile(std::string bytes) {
    _svg = std::move(bytes);
    // When there is no such element, the tag is empty and the check for a size below throws.
    const std::size_t start = std::min(_svg.find("<svg"), _svg.size());
    const std::string_view tag = std::string_view(_svg).substr(start, _svg.find('>', start) - start);

    const std::vector<float> width = ReadNumbers(tag, "width");
    const std::vector<float> height = ReadNumbers(tag, "height");
    // Negated as a whole so that a NaN is refused too.
    if (width.empty() || height.empty() || !(width[0] >= 1.0f && height[0] >= 1.0f)) {
        throw ContentError(fmt::format("{}: the <svg> element needs a width and a height", Path()));
    }
    _size = {width[0], height[0]};

    const std::vector<float> border = ReadNumbers(tag, "data-border");
    if (border.size() == 1) {
        _border = {border[0], border[0], border[0], border[0]};
    } else if (border.size() == 4) {
        _border = {border[0], border[1], border[2], border[3]};
    } else if (!border.empty()) {
        throw ContentError(fmt::format("{}: data-border takes one number or four", Path()));
    }
}

Bitmap Sprite::Rasterize(float density) const {
    // Rounded up and at least one pixel: a width of 25 at density 1.5 gives 38.
    const int width = std::max(1, Math::CeilToInt(_size.x * density));
    const int height = std::max(1, Math::CeilToInt(_size.y * density));
    SDL_RWops* source = SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, width, height),
                                                                           SDL_FreeSurface);
    // The loader leaves the stream open. Closing it before the check frees it on failure as well.
    SDL_RWclose(source);
    if (!surface) {
        throw ContentError(fmt::format("{}: {}", Path(), IMG_GetError()));
    }

    const int rowLength = surface->w * Bitmap::Channels;
    Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rowLength * surface->h))};
    // Besides the channel order this removes any padding: the surface's rows are `pitch` bytes
    // apart, the bitmap's follow each other directly.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), rowLength);
    return bitmap;
}

} // namespace Engine
