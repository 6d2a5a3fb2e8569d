/*
 * Arranges child rectangles in a grid or a row. Apply collects the active children that have a
 * RectTransform, afresh on each pass, and calls Arrange only if there are some. Arrange measures
 * the whole block, gets its top left corner from BlockCorner and sets each child with PlaceChild.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Rebuild(GameObject& root) {
    for (LayoutGroup* group : root.GetComponentsInChildren<LayoutGroup>()) {
        if (group->IsEnabled()) {
            group->Apply();
        }
    }
}

void LayoutGroup::Describe(Fields& fields) {
    fields("align", _alignment);
}

Vector2 LayoutGroup::BlockCorner(Vector2 blockSize) const {
    const Rect rect = RectOf(Host());
    // The alignment point shares out the spare room, and the block's height is added because y
    // runs upwards and the top is wanted.
    return rect.min + Scale(rect.Size() - blockSize, PointOf(_alignment)) + Vector2{0.0f, blockSize.y};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft) {
    const Rect& rect = child.LocalRect();
    const Vector3 position = child.Host().LocalPosition();
    // The local rectangle is measured from the pivot, so taking away its left and top edges turns
    // the corner into the pivot's position.
    const Vector2 pivot = topLeft - Vector2{rect.min.x, rect.max.y};
    if (pivot != position.XY()) {
        child.Host().SetLocalPosition(Vector3::FromXY(pivot, position.z));
    }
}

void LayoutGroup::Apply() {
    _children.clear();
    for (const GameObject* child : Host().Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect && child->IsActiveSelf()) {
            _children.push_back(rect);
        }
    }
    if (!_children.empty()) {
        Arrange();
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize)("spacing", _spacing)("columns", _columns);
}

void GridLayout::Arrange() {
    // Cells sized to fill the width exactly must not be pushed to the next row by rounding.
    constexpr float Slack = 0.01f;
    const Vector2 pitch = _cellSize + _spacing;
    const int count = static_cast<int>(_children.size());
    // The last cell has no spacing after it, so one is added to the width: cells of 100 spaced by
    // 10 fit three times into 320, as 330 / 110.
    const int fitting = Math::FloorToInt((RectOf(Host()).Size().x + _spacing.x + Slack) / pitch.x);
    // Apply ensures a count of at least 1, so the range is valid; a cell wider than the group
    // still gets a column.
    const int columns = Math::Clamp(_columns > 0 ? _columns : fitting, 1, count);
    // Rounds up: 7 children in 3 columns need 9 / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const auto cells = [&](int x, int y) { return Scale(pitch, {static_cast<float>(x), static_cast<float>(y)}); };

    const Vector2 corner = BlockCorner(cells(columns, rows) - _spacing);
    for (int i = 0; i < count; ++i) {
        if (_children[i]->Size() != _cellSize) {
            _children[i]->SetSize(_cellSize);
        }
        PlaceChild(*_children[i], corner + cells(i % columns, -(i / columns)));
    }
}

void RowLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
}

void RowLayout::Arrange() {
    // Starts one spacing short because the loop adds one before every child, the first included.
    Vector2 block{-_spacing, 0.0f};
    for (const RectTransform* child : _children) {
        block = {block.x + _spacing + child->Width(), std::max(block.y, child->Height())};
    }
    Vector2 corner = BlockCorner(block);
    for (RectTransform* child : _children) {
        PlaceChild(*child, {corner.x, corner.y - (block.y - child->Height()) * 0.5f});
        corner.x += child->Width() + _spacing;
    }
}

} // namespace Engine
