#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiElements.h"

namespace Engine {

/// Draws the canvases. Texts keep their layout in its font's glyphs, so one overlay serves a whole run of the game.
class UiOverlay final : public Overlay {
public:
    /// Throws std::runtime_error when a font is missing.
    explicit UiOverlay(const std::string& fontDirectory) : _font(fontDirectory) {}

    void DrawWorld(WorldQuads& quads) override;
    void DrawScreen(ScreenQuads& quads) override;

private:
    void DrawInWorld(const Canvas& canvas, WorldQuads& quads);
    void Paint(const UiElement& element, const Matrix4& localToWorld, QuadBatch& quads);

    Font _font;
    UiElements _elements;
};

} // namespace Engine
