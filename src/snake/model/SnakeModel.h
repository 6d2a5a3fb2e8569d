#pragma once

#include "engine/core/Event.h"
#include "snake/model/ISnakeModel.h"

#include <memory>
#include <queue>

namespace Engine {
class GameObject;
}

namespace Configs {
struct SnakeConfig;
}

namespace Snake {

class IDistanceResolver;
class IMovementApplier;
class INodePositionEffect;
class INodesScaleEffect;

enum class SnakeMovementType { BaseSnakeMovement, SuctionSnakeMovement, PushSnakeMovement, BackwardPushSnakeMovement };

/// The body of a running snake: its nodes, their spacing, width, bulges and wiggle. It knows nothing of levels.
class SnakeModel final : public ISnakeModel {
public:
    static constexpr float FORCE_ADD_NODES_SPEED = 1e10f;

    SnakeModel(Engine::GameObject& transform, const Configs::SnakeConfig& config);
    ~SnakeModel() override;

    SnakeNodes& Nodes() override { return _nodes; }
    const SnakeNodes& Nodes() const { return _nodes; }
    void Initialize() override;
    void Simulate(float deltaTime) override;

    /// As of the last step.
    float Length() const { return _length; }
    /// With the pending change counted in.
    int NodesCount() const;
    Engine::Vector3 Direction() const { return _nodes.at(0).Direction; }
    Engine::Vector3 GetUpVector() const;
    /// For a snake that may also travel toward -z.
    Engine::Vector3 GetCrusherUpVector() const;
    /// The first node that is not ahead of `other`, else the tail; -1 for null.
    int FindPartIndex(const Engine::GameObject* other) const;
    /// 0 at the head, 1 at the tail.
    float GetAbsoluteNodeLength(int nodeIndex) const;

    float NodeScaleMultiplier() const { return _nodeScaleMultiplier; }
    /// Takes the width on top of the first level's, and keeps the sum within the configured limit.
    void SetNodeScaleMultiplier(float newMultiplier);

    /// The gradual change still to come: positive to grow, negative to shrink.
    int NodesToChange() const { return _nodesToChange; }
    void SetNodesToChange(int count) { _nodesToChange = count; }
    /// Speeds up every gradual change.
    float FinishMultiplier() const { return _finishMultiplier; }
    void SetFinishMultiplier(float multiplier) { _finishMultiplier = multiplier; }
    void ForceAddNodes(bool isActive) { _finishMultiplier = isActive ? FORCE_ADD_NODES_SPEED : 1.0f; }

    /// With `putToQueue` the nodes wait for the next bulge and grow as it travels.
    void AddNodes(bool isDelayed, int count, bool putToQueue);
    void AddNodesFromEnd(int count);
    void RemoveNodes(bool isDelayed, int count);
    /// Asked for the whole body or more, it leaves the head and the tail.
    void RemoveNodes(int startIndex, int count);
    void RemoveNodesFromTheEnd(int count);
    void StartSlicing(int startSliceNodeIndex);
    /// Drops the pending change and the growth bound to running bulges. What waits in the queue stays.
    void RemoveAllEffectSyncNodes();

    void AddNodesScaleEffect(std::shared_ptr<INodesScaleEffect> effect);
    void AddNodesPositionEffect(std::shared_ptr<INodePositionEffect> effect);
    void RemoveNodeScaleEffects() { _bulges.clear(); }
    void SetEffectsActive(bool isActive);
    void SetActivePositionEffects(bool isActive);
    bool ArePositionEffectsActive() const;

    /// Chooses which end leads and how the rest follows.
    void SetMovement(SnakeMovementType movementType);
    /// Puts the leading node at `position`.
    void ApplyMovement(Engine::Vector3 position);

    Engine::Event<int> OnNodesCountChanged;

private:
    struct Bulge {
        std::shared_ptr<INodesScaleEffect> effect;
        /// Still to grow while this bulge travels.
        int boundNodes = 0;
    };

    int Size() const { return static_cast<int>(_nodes.size()); }
    float RelativePosition(const SnakeNode& node) const;
    const std::vector<float>& WidthProfile();

    void GenerateInitNodes(Engine::Vector3 start);
    void SetDefaultBodyScale();
    void ResolveNodesCount(float deltaTime);
    int ResolveAddNodes(float timeStep, float speed, int nodesToChange);
    int ResolveRemoveNodes(float timeStep, float speed, int nodesToChange);
    void ResolveDistanceScale(float deltaTime);
    void ResolveBodyScale(float deltaTime);
    void ResolveNodesCountWithEffects(float deltaTime);
    void ResolveNodeScaleEffects(float deltaTime);
    void ResolveNodePositionEffects();

    Engine::GameObject& _transform;
    const Configs::SnakeConfig& _config;
    float _defaultScale;
    int _maxNodesCount;

    std::vector<std::shared_ptr<INodePositionEffect>> _nodePositionEffects;
    std::vector<Bulge> _bulges;
    std::queue<int> _delayedNodes;
    std::unique_ptr<IDistanceResolver> _distanceResolver;
    std::unique_ptr<IMovementApplier> _movementApplier;

    SnakeNodes _nodes;
    /// The width curve at each node, kept for as long as the node count stands.
    std::vector<float> _widthProfile;
    float _length = 0.0f;
    float _nodesAccumulated = 0.0f;
    float _nodeScaleMultiplier = 1.0f;
    int _nodesToChange = 0;
    float _finishMultiplier = 1.0f;
};

} // namespace Snake
