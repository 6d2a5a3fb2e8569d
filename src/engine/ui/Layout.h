#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace Engine {

class RectTransform;

/// Places the rectangles of its object's active children, late in every frame.
class LayoutGroup : public Component {
public:
    /// Lays out every group on and below `root` now, for code that reads positions straight after changing children.
    static void Rebuild(GameObject& root);

    void Describe(Fields& fields) override;

protected:
    /// Where the top left corner of a block of this size goes.
    Vector2 BlockCorner(Vector2 blockSize) const;
    static void PlaceChild(RectTransform& child, Vector2 topLeft);

    std::vector<RectTransform*> _children;

private:
    void LateUpdate() override { Apply(); }

    void Apply();
    virtual void Arrange() = 0;

    Alignment _alignment = Alignment::Center;
};

/// Cells of one size, in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }

private:
    void Arrange() override;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    /// 0 for as many as fit.
    int _columns = 0;
};

/// Side by side, each child at its own size.
class RowLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange() override;

    float _spacing = 0.0f;
};

} // namespace Engine
