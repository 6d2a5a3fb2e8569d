#pragma once

#include "engine/render/gl/Painter.h"
#include "engine/render/gl/Targets.h"

#include <deque>

namespace Engine::Gl {

/// Draws a whole picture: shadows, the scene, then the UI with the screen models between its layers.
class Compositor final : private ScreenQuads {
public:
    void Draw(int width, int height, Overlay* overlay);

    const Targets& GetTargets() const { return _targets; }
    int TriangleCount() const { return _painter.TriangleCount(); }

private:
    struct Model {
        int sortingOrder = 0;
        DrawList list;
    };

    void GatherModels();
    void DrawScene(Overlay* overlay);
    void DrawModelsBelow(int sortingOrder);
    void FlushQuads();

    void BeginLayer(int sortingOrder) override { DrawModelsBelow(sortingOrder); }
    void SetClip(std::optional<Rect> clip) override;
    void Add(const Texture* texture, const Quad& quad) override;

    Targets _targets;
    Painter _painter;
    DrawList _scene;
    DrawList _quads;
    /// Those still to be drawn in this picture, in order.
    std::deque<Model> _models;
    std::optional<Rect> _clip;
    float _density = 1.0f;
    bool _isResolved = false;
};

} // namespace Engine::Gl
