/*
 * Makes glyphs on first use and packs them as distance fields into texture pages. A character is
 * drawn large by SDL_ttf, its coverage turned into distances, and these averaged down to the
 * stored size and written to the space that Reserve hands out. Rasters and their corners are in
 * enlarged pixels, places on a page in stored pixels, and finished glyphs in multiples of the
 * text's size, so the divisors differ between steps. Corners and bounds have y pointing up,
 * pictures have their top row first.
 */
#include "engine/ui/Font.h"

#include "engine/render/Texture.h"
#include "engine/ui/DistanceField.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace Engine {

namespace {

constexpr int PageSize = 512;
/// Pixels of a page to the text's size.
constexpr int StoredSize = 64;
/// Glyphs are measured at a finer grain than they are stored at, which keeps their curves smooth when enlarged.
constexpr int Oversampling = 2;
constexpr int RasterSize = StoredSize * Oversampling;
// Wide enough for the field to fall to 0 before the picture ends; the added pixel makes up for the
// fraction that the cast cuts off.
constexpr int RasterMargin = static_cast<int>(Font::Reach * RasterSize + 1.0f);
/// The field at a glyph's edge. Outlines need its range outside; inside, a little is enough.
constexpr float EdgeLevel = 0.75f;

/// A glyph's ink with a margin round it, the top row first.
struct Raster {
    int width = 0;
    int height = 0;
    /// Of the top left corner, from the pen.
    Vector2 corner;
    std::vector<float> coverage;
};

Bitmap ToField(const Raster& raster) {
    const std::vector<float> distances = SignedDistances(raster.coverage, raster.width);
    Bitmap field{raster.width / Oversampling, raster.height / Oversampling};
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0.0f;
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                // Averages the distances of a block of 2 by 2 pixels. The division further down
                // also turns enlarged pixels into multiples of the text's size, which is what
                // LevelAt expects.
                sum += distances[(y * Oversampling + i / Oversampling) * raster.width + x * Oversampling +
                                 i % Oversampling];
            }
            const float level = Math::Clamp01(Font::LevelAt(sum / (Oversampling * Oversampling * RasterSize)));
            const auto byte = static_cast<std::uint8_t>(level * 255.0f + 0.5f);
            field.pixels.insert(field.pixels.end(), {byte, byte, byte, 255});
        }
    }
    return field;
}

} // namespace

class Font::Face {
public:
    explicit Face(const std::string& file) {
        // SDL_ttf counts its initialisations, so each face pairs one with a TTF_Quit of its own.
        TTF_Init();
        _font = TTF_OpenFont(file.c_str(), RasterSize);
        if (!_font) {
            // The destructor does not run when the constructor throws, so the initialisation is
            // undone here.
            TTF_Quit();
            throw std::runtime_error(fmt::format("the font {} is missing or damaged", file));
        }
        // Hinting would bend the outlines to fit the pixels of this one size, while the field is
        // drawn at many.
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    // A copy would close the same font a second time.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_font, character) != 0; }

    float AdvanceOf(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(_font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / RasterSize;
    }

    /// Empty for a character without ink.
    Raster Rasterize(char32_t character) const {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        TTF_GlyphMetrics32(_font, character, &left, &right, &bottom, &top, nullptr);
        // Shaded rendering gives one byte per pixel, from 0 for the background to 255 for full
        // ink, which is read as coverage below.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Shaded(_font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
        // A space, for instance, has no box of ink and takes up no room on a page.
        if (!line || right <= left || top <= bottom) {
            return {};
        }

        // Rounded down to a multiple of Oversampling, so that ToField gets whole blocks. At most
        // one row or column is lost, and from the margin, not the ink.
        const auto withMargin = [](int ink) { return (ink + 2 * RasterMargin) / Oversampling * Oversampling; };
        Raster raster{withMargin(right - left), withMargin(top - bottom)};
        raster.corner = {static_cast<float>(left - RasterMargin), static_cast<float>(top + RasterMargin)};
        raster.coverage.resize(static_cast<std::size_t>(raster.width * raster.height));
        // The surface is a whole line, grown where the ink reaches left of the pen or above the font's ascent.
        const int inkX = std::max(left, 0);
        const int inkY = std::max(TTF_FontAscent(_font) - top, 0);
        // The limits keep the copy within the surface where it is smaller than the metrics say.
        for (int y = 0; y < std::min(top - bottom, line->h - inkY); ++y) {
            const std::uint8_t* row = static_cast<const std::uint8_t*>(line->pixels) + (inkY + y) * line->pitch + inkX;
            for (int x = 0; x < std::min(right - left, line->w - inkX); ++x) {
                raster.coverage[(y + RasterMargin) * raster.width + x + RasterMargin] = row[x] / 255.0f;
            }
        }
        return raster;
    }

private:
    TTF_Font* _font = nullptr;
};

Font::Font(const std::string& directory)
    : _main(std::make_unique<Face>(directory + "/Quicksand-Bold.ttf")),
      _fallback(std::make_unique<Face>(directory + "/DroidSansFallbackFull.ttf")) {}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    const auto found = _glyphs.find(character);
    // A character is drawn only when it is not found, so its space on a page is reserved once.
    return found != _glyphs.end() ? found->second : _glyphs.emplace(character, MakeGlyph(character)).first->second;
}

float Font::LevelAt(float distance) {
    // Gives 0.75 at the edge and 0 at Reach outside it. Inside, 1 is reached after a third of
    // Reach, and ToField clamps what lies deeper.
    return EdgeLevel * (1.0f - distance / Reach);
}

Glyph Font::MakeGlyph(char32_t character) {
    // The fallback is used only for what it has and the main font lacks. A character missing from
    // both is left to the main font.
    const Face& face = _main->Has(character) || !_fallback->Has(character) ? *_main : *_fallback;
    Glyph glyph{face.AdvanceOf(character)};
    const Raster raster = face.Rasterize(character);
    if (raster.coverage.empty()) {
        return glyph;
    }
    const Bitmap field = ToField(raster);
    // Comes before any use of the last page, because it may add a new one.
    const Rect place = Reserve(field.width, field.height);
    _pages.back()->Write(static_cast<int>(place.min.x), static_cast<int>(place.min.y), field);

    // Both divisions lead to the same unit: a raster 96 pixels wide is stored in 48, and 48 / 64
    // equals 96 / 128, or 0.75 of the text's size.
    const Vector2 size = place.Size() / StoredSize;
    const Vector2 corner = raster.corner / RasterSize;
    glyph.page = _pages.back().get();
    glyph.bounds = {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
    // Rows of a page count from the top, texture coordinates from the bottom. A place from row 0
    // to 48 gets the vertical range from 464 / 512 to 1.
    glyph.uv = {Vector2{place.min.x, PageSize - place.max.y} / PageSize,
                Vector2{place.max.x, PageSize - place.min.y} / PageSize};
    return glyph;
}

// Fills a page in shelves, from left to right and downwards. Neither size may exceed PageSize.
// Places touch each other, as the margin inside each field already keeps the ink apart.
Rect Font::Reserve(int width, int height) {
    if (_shelfX + width > PageSize) {
        _shelfX = 0;
        // The next shelf starts below the tallest glyph of this one. With 500 pixels taken, a
        // glyph 48 wide no longer fits into 512 and opens a new shelf.
        _shelfY += std::exchange(_shelfHeight, 0);
    }
    if (_pages.empty() || _shelfY + height > PageSize) {
        // Earlier pages are kept for the glyphs that point to them, but their remaining space is
        // not used again.
        _pages.push_back(std::make_unique<PixelTexture>(PageSize, PageSize));
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    const Vector2 corner{static_cast<float>(_shelfX), static_cast<float>(_shelfY)};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return {corner, corner + Vector2{static_cast<float>(width), static_cast<float>(height)}};
}

} // namespace Engine
