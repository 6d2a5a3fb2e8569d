#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

/// A label. Its text is UTF-8, and may hold line breaks and `<color=#rrggbb>coloured</color>` stretches.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// Cheap enough for every frame: nothing is laid out until a changed text is drawn.
    void SetText(std::string_view text);
    /// As it reads, without the tags.
    std::string PlainText() const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    std::string _text;
    TextStyle _style;
    Color _outlineColor{0.1f, 0.12f, 0.25f, 1.0f};
    float _shadow = 0.0f;

    TextLayout _layout;
    Vector2 _laidOutSize;
    bool _isLayoutStale = true;
};

} // namespace Engine
