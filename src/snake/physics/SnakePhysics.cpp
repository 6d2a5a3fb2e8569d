/*
 * Mirrors the body's nodes as child objects that physics can find. Refresh makes the number of
 * parts match the given count, and Update then copies each node's place and scale to the part of
 * the same index. The model must already hold the nodes that Refresh is asked to cover, because a
 * new part reads its node at once.
 */
#include "snake/physics/SnakePhysics.h"

#include "engine/physics/Collider.h"
#include "framework/helpers/Constants.h"
#include "snake/config/SnakeConfig.h"
#include "snake/model/ISnakeModel.h"

#include <fmt/core.h>

namespace Snake {

using namespace Engine;

namespace {

// Of seven parts, those with index 0, 3 and 6 get a collider.
constexpr int PartsPerCollider = 3;

} // namespace

SnakePhysics::SnakePhysics(ISnakeModel& snakeModel, const Configs::SnakeConfig& snakeConfig, GameObject& transform)
    : _snakeModel(snakeModel), _config(snakeConfig), _transform(transform) {}

void SnakePhysics::Update() {
    const SnakeNodes& nodes = _snakeModel.Nodes();
    const Matrix4 worldToLocal = _transform.WorldToLocal();
    // The smaller count is used because the model may gain or lose nodes before the next Refresh.
    for (std::size_t i = 0; i < std::min(_snakeParts.size(), nodes.size()); ++i) {
        GameObject& part = *_snakeParts[i];
        const Vector3 position = worldToLocal.MultiplyPoint(nodes[i].Position);
        const Vector3 scale = PartScale(nodes[i].NodeScale);
        // The parts of a resting snake are left alone, which spares the physics their upkeep.
        if (position != part.LocalPosition() || scale != part.LocalScale()) {
            part.SetLocalPosition(position);
            part.SetLocalScale(scale);
        }
    }
}

void SnakePhysics::Refresh(int currentNodesCount) {
    while (std::ssize(_snakeParts) < currentNodesCount) {
        AddSnakePartWithCollider(static_cast<int>(_snakeParts.size()));
    }
    // Parts go from the back, so the remaining ones keep the index that their name, node and
    // collider depend on.
    while (std::ssize(_snakeParts) > currentNodesCount) {
        Destroy(*_snakeParts.back());
        _snakeParts.pop_back();
    }
}

void SnakePhysics::AddSnakePartWithCollider(int index) {
    const SnakeNode& node = _snakeModel.Nodes().at(index);
    GameObject& part = GameObject::Create(fmt::format("{}_{}", SNAKE_PART_NAME, index), &_transform);
    part.SetLayer(Constants::PhysicsLayers::SNAKE_PART);
    part.SetSiblingIndex(index);
    part.SetPosition(node.Position);
    // At unit size, a new snake's first part would reach into its own sensors.
    part.SetLocalScale(PartScale(node.NodeScale));
    if (index % PartsPerCollider == 0) {
        part.AddComponent<BoxCollider>().SetTrigger(true);
    }
    _snakeParts.emplace_back(part);
}

// A bulge widens a part but never lengthens it: a node scale of 1.3 and a Diameter of 0.5 give
// 0.65 across, with NodesDistance still the length.
Vector3 SnakePhysics::PartScale(float nodeScale) const {
    return {nodeScale * _config.Diameter, nodeScale * _config.Diameter, _config.NodesDistance};
}

} // namespace Snake
