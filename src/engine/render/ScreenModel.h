#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Takes the meshes, sprites and particles on and below its object out of the scene and draws them among the UI:
/// without perspective, looking along +z, one world unit to a pixel of the screen. So it can be placed like, or under,
/// a UI element, with a scale of some hundreds. It covers the canvases whose sorting order is not above its own.
class ScreenModel final : public Component {
public:
    /// The enabled ones, in rising sorting order.
    static std::vector<ScreenModel*> All();

    void Describe(Fields& fields) override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _sortingOrder = 0;
};

} // namespace Engine
