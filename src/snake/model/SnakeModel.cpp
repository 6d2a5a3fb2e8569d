/*
 * Keeps a snake's body as a list of nodes from head to tail and advances it one step at a time.
 * Growth reaches the list at once, through a pending count worked off at a configured speed, or
 * through a queue whose entries are bound to bulges and grow as these run. Each step settles the
 * node count first, then spacing and length, then widths, bulges and wiggle, since the later
 * stages divide by the length found earlier. The applier that moves the leading node and the
 * resolver that chains the rest are chosen together by the movement type.
 */
#include "snake/model/SnakeModel.h"

#include "engine/scene/GameObject.h"
#include "snake/config/SnakeConfig.h"
#include "snake/effects/INodesScaleEffect.h"
#include "snake/effects/WigglingPositionEffect.h"
#include "snake/movement/DistanceResolvers.h"
#include "snake/movement/MovementAppliers.h"

#include <algorithm>

namespace Snake {

using namespace Engine;

namespace {

/// How much of a change that takes `duration` fits into a step. One that takes no time is over at once.
float StepOf(float deltaTime, float duration) {
    // The huge value makes the clamping callers land exactly on their target in one step.
    // Otherwise a step of 0.02 s out of 0.5 s yields 0.04.
    return duration > 0.0f ? deltaTime / duration : std::numeric_limits<float>::max();
}

} // namespace

SnakeModel::SnakeModel(GameObject& transform, const Configs::SnakeConfig& config)
    : _transform(transform), _config(config), _defaultScale(config.ScaleForTheFirstLevel),
      _maxNodesCount(config.MaxNodesCount()) {
    // The spacing is a divisor when nodes grow or shrink, and the direction is read from node 0,
    // so neither may be missing.
    if (config.NodesDistance <= 0.0f || config.InitNodesCount() < 1 || config.LengthForOneLevel() < 1) {
        throw std::invalid_argument(transform.HierarchyPath() +
                                    ": a snake's first body, and each level, must be at least one node long");
    }
    // Simulate and ApplyMovement use the resolver and the applier without a null check, so both
    // must exist from the start.
    SetMovement(SnakeMovementType::BaseSnakeMovement);
}

// Defined here because the unique_ptr members need the complete resolver and applier types, which
// the header only declares.
SnakeModel::~SnakeModel() = default;

void SnakeModel::Initialize() {
    GenerateInitNodes(_transform.Position());
    // Without this a second call would stack another wiggle on top of the first.
    _nodePositionEffects.clear();
    AddNodesPositionEffect(std::make_shared<WigglingPositionEffect>(
        _config.WigglingFrequency, _config.WigglingAmplitude, _config.WigglingDampingCurve));
}

// Nodes added by the pending count are chained in the same step. Those added by a bulge come after
// chaining, so they keep their provisional place behind the tail until the next step.
void SnakeModel::Simulate(float deltaTime) {
    ResolveNodesCount(deltaTime);
    ResolveDistanceScale(deltaTime);
    _length = _distanceResolver->ResolveDistance();
    ResolveBodyScale(deltaTime);
    ResolveNodesCountWithEffects(deltaTime);
    ResolveNodeScaleEffects(deltaTime);
    ResolveNodePositionEffects();
}

int SnakeModel::NodesCount() const {
    // Ten nodes with a pending change of -3 count as 7. Nodes queued or bound to a bulge are not
    // included.
    return Math::SaturatingAdd(Size(), _nodesToChange);
}

Vector3 SnakeModel::GetUpVector() const {
    return Cross(Direction(), _transform.Right()).Normalized();
}

Vector3 SnakeModel::GetCrusherUpVector() const {
    // For travel toward -z the cross product with the right vector points down, so it is turned
    // over.
    return Direction().z < 0.0f ? -GetUpVector() : GetUpVector();
}

int SnakeModel::FindPartIndex(const GameObject* other) const {
    if (!other) {
        return -1;
    }
    const float z = other->Position().z;
    // Relies on z falling from head to tail. With nodes at 10, 9 and 8, an object at 8.5 gives
    // index 2; one behind the whole body finds nothing and is clamped to the tail.
    const auto found = std::ranges::find_if(_nodes, [z](const SnakeNode& node) { return node.Position.z <= z; });
    return Math::Clamp(static_cast<int>(found - _nodes.begin()), 0, Size() - 1);
}

float SnakeModel::GetAbsoluteNodeLength(int nodeIndex) const {
    return RelativePosition(_nodes.at(nodeIndex));
}

void SnakeModel::SetNodeScaleMultiplier(float newMultiplier) {
    // Only the target is stored here. ResolveBodyScale moves the nodes toward it, unless growth
    // sets them to it first. A base of 1 and an argument of 0.5 give 1.5, if the limit allows it.
    _nodeScaleMultiplier = Math::Clamp(_defaultScale + newMultiplier, 0.0f, _config.MaxSnakeScale);
}

// The queue takes precedence: with putToQueue set, isDelayed has no effect.
void SnakeModel::AddNodes(bool isDelayed, int count, bool putToQueue) {
    if (putToQueue) {
        _delayedNodes.push(count);
    } else if (isDelayed) {
        _nodesToChange = Math::SaturatingAdd(_nodesToChange, count);
    } else {
        AddNodesFromEnd(count);
    }
}

void SnakeModel::AddNodesFromEnd(int count) {
    // Growth beyond the cap is dropped, not kept for later: at 98 nodes of 100, a request for 5
    // adds 2. A negative count adds nothing.
    const int added = std::min(count, _maxNodesCount - Size());
    if (added <= 0) {
        return;
    }
    const Vector3 forward = _transform.Forward();
    for (int i = 0; i < added; ++i) {
        // Nodes that grow with a bulge are drawn before they are first chained, so they start out fit to be seen.
        const SnakeNode& tail = _nodes.at(_nodes.size() - 1);
        // The new node is built in full before push_back can move the storage, and the tail is
        // looked up again on each pass, so the reference is not used after it goes stale.
        _nodes.push_back({.Position = tail.Position - forward * _config.NodesDistance,
                          .Direction = forward,
                          .NodeLength = tail.NodeLength + _config.NodesDistance});
    }
    // Each node's share of the body shifts when the count changes, so all widths are set anew
    // before listeners hear of the new size.
    SetDefaultBodyScale();
    OnNodesCountChanged.Raise(Size());
}

void SnakeModel::RemoveNodes(bool isDelayed, int count) {
    if (isDelayed) {
        // Growth and shrinkage share one signed counter: 5 pending minus 8 leaves -3, which then
        // shrinks the body. The 64-bit subtraction cannot overflow before it is saturated.
        _nodesToChange = Math::Saturate(std::int64_t{_nodesToChange} - count);
    } else {
        RemoveNodesFromTheEnd(count);
    }
}

void SnakeModel::RemoveNodes(int startIndex, int count) {
    if (count <= 0 || _nodes.empty()) {
        return;
    }
    // The given start is ignored here. A body of 10 asked to lose 12 drops indices 1 to 8; with
    // one or two nodes nothing is erased, though the event is still raised.
    if (count >= Size()) {
        startIndex = 1;
        count = std::max(Size() - 2, 0);
    }
    // Comparing with the difference avoids adding startIndex and count, a sum that could overflow.
    if (startIndex < 0 || startIndex > Size() - count) {
        throw std::out_of_range("the nodes to remove are not all on the body");
    }
    _nodes.erase(_nodes.begin() + startIndex, _nodes.begin() + startIndex + count);
    OnNodesCountChanged.Raise(Size());
}

void SnakeModel::RemoveNodesFromTheEnd(int count) {
    if (count > 0) {
        // A count above the size makes this start negative, which is fine because RemoveNodes
        // replaces it in that case.
        RemoveNodes(Size() - count, count);
    }
}

void SnakeModel::StartSlicing(int startSliceNodeIndex) {
    // The node at the index goes too: cutting 10 nodes at 6 leaves 0 to 5. Index 0 asks for the
    // whole body, so head and tail remain. The -1 that FindPartIndex gives for null is ignored.
    if (startSliceNodeIndex >= 0 && startSliceNodeIndex < Size()) {
        RemoveNodes(startSliceNodeIndex, Size() - startSliceNodeIndex);
    }
}

void SnakeModel::RemoveAllEffectSyncNodes() {
    _nodesToChange = 0;
    for (Bulge& bulge : _bulges) {
        // The bulge itself runs on; with nothing bound, it no longer adds nodes.
        bulge.boundNodes = 0;
    }
}

void SnakeModel::AddNodesScaleEffect(std::shared_ptr<INodesScaleEffect> effect) {
    // Has to be worked out before the effect is moved from. While an equal bulge is still growing
    // its nodes, the new one gets none and the queue entry waits for a later bulge.
    const bool isAlreadyBound = std::ranges::any_of(
        _bulges, [&](const Bulge& bulge) { return bulge.boundNodes > 0 && bulge.effect->Equals(*effect); });
    _bulges.push_back({std::move(effect)});
    if (!_delayedNodes.empty() && !isAlreadyBound) {
        _bulges.back().boundNodes = _delayedNodes.front();
        _delayedNodes.pop();
    }
}

void SnakeModel::AddNodesPositionEffect(std::shared_ptr<INodePositionEffect> effect) {
    _nodePositionEffects.push_back(std::move(effect));
}

void SnakeModel::SetEffectsActive(bool isActive) {
    for (const Bulge& bulge : _bulges) {
        bulge.effect->SetActive(isActive);
    }
    SetActivePositionEffects(isActive);
}

void SnakeModel::SetActivePositionEffects(bool isActive) {
    for (const auto& effect : _nodePositionEffects) {
        effect->SetActive(isActive);
    }
}

bool SnakeModel::ArePositionEffectsActive() const {
    return std::ranges::any_of(_nodePositionEffects, &INodePositionEffect::IsActive);
}

void SnakeModel::SetMovement(SnakeMovementType movementType) {
    // Applier and resolver must agree on which end leads, so they are replaced as a pair.
    // PushSnakeMovement keeps the pair already in use.
    const float distance = _config.NodesDistance;
    switch (movementType) {
    case SnakeMovementType::BaseSnakeMovement:
        _movementApplier = std::make_unique<MovementApplier>(*this);
        _distanceResolver = std::make_unique<ForwardDistanceResolver>(*this, distance);
        break;
    case SnakeMovementType::SuctionSnakeMovement:
        _movementApplier = std::make_unique<ReversedMovementApplier>(*this);
        _distanceResolver = std::make_unique<SuctionDistanceResolver>(*this, distance, _config.SuctionCurve);
        break;
    case SnakeMovementType::BackwardPushSnakeMovement:
        _movementApplier = std::make_unique<ReversedMovementApplier>(*this);
        _distanceResolver = std::make_unique<BackwardDistanceResolver>(*this, distance);
        break;
    case SnakeMovementType::PushSnakeMovement:
        break;
    }
}

void SnakeModel::ApplyMovement(Vector3 position) {
    _movementApplier->ApplyMovement(position);
}

float SnakeModel::RelativePosition(const SnakeNode& node) const {
    // A body of one node has no length.
    return _length > 0.0f ? node.NodeLength / _length : 0.0f;
}

const std::vector<float>& SnakeModel::WidthProfile() {
    // Only a changed node count triggers a refill. The share is index over count, so four nodes
    // sample the curve at 0, 0.25, 0.5 and 0.75, and 1 is not reached.
    if (_widthProfile.size() != _nodes.size()) {
        _widthProfile.resize(_nodes.size());
        for (int i = 0; i < Size(); ++i) {
            _widthProfile[i] = _config.GetNodeScale(static_cast<float>(i) / static_cast<float>(Size()));
        }
    }
    return _widthProfile;
}

void SnakeModel::GenerateInitNodes(Vector3 start) {
    _nodes.assign(_config.InitNodesCount(), {.Direction = _transform.Forward()});
    _length = _config.NodesDistance * static_cast<float>(Size());
    // Must follow the assignment of the nodes, because the profile takes its size from them.
    const std::vector<float>& profile = WidthProfile();
    for (int i = 0; i < Size(); ++i) {
        SnakeNode& node = _nodes[i];
        node.NodeLength = _config.NodesDistance * static_cast<float>(i);
        node.Position = start + Vector3::Back * node.NodeLength;
        node.NodeScale = profile[i];
    }
    OnNodesCountChanged.Raise(Size());
}

void SnakeModel::SetDefaultBodyScale() {
    const std::vector<float>& profile = WidthProfile();
    for (int i = 0; i < Size(); ++i) {
        _nodes[i].EffectNodeScale = 1.0f;
        _nodes[i].NodeScale = profile[i] * _nodeScaleMultiplier;
    }
}

void SnakeModel::ResolveNodesCount(float deltaTime) {
    // The sign of the pending count picks growth or shrinkage, and each helper returns what is
    // left for later steps.
    if (_nodesToChange > 0) {
        const float speed = _config.GrowSpeedSettings.SpeedFor(_nodesToChange);
        _nodesToChange = ResolveAddNodes(deltaTime, speed, _nodesToChange);
    } else if (_nodesToChange < 0) {
        const float speed = _config.ReductionSpeedSettings.SpeedFor(_nodesToChange);
        _nodesToChange = ResolveRemoveNodes(deltaTime, speed, _nodesToChange);
    }
}

int SnakeModel::ResolveAddNodes(float timeStep, float speed, int nodesToChange) {
    // Turns speed into nodes and carries the fraction over. At speed 3, a step of 0.02, spacing
    // 0.5 and no speed-up, each step gains 0.12; the ninth reaches 1.08, adds one node and keeps
    // 0.08.
    const float gained = _finishMultiplier * speed * timeStep / _config.NodesDistance;
    // The upper bound stops a step from adding more than is pending and keeps the rounding within
    // int range even at FORCE_ADD_NODES_SPEED. The lower bound discards a negative remainder left
    // by shrinking.
    _nodesAccumulated = Math::Clamp(_nodesAccumulated + gained, 0.0f, static_cast<float>(nodesToChange));
    const int whole = Math::FloorToInt(_nodesAccumulated);
    _nodesAccumulated -= static_cast<float>(whole);
    AddNodesFromEnd(whole);
    return std::max(nodesToChange - whole, 0);
}

int SnakeModel::ResolveRemoveNodes(float timeStep, float speed, int nodesToChange) {
    const float lost = _finishMultiplier * speed * timeStep / _config.NodesDistance;
    // The mirror of growth, with the remainder at or below zero: -0.9 less 0.2 is -1.1, so one
    // node goes and -0.1 stays.
    _nodesAccumulated = Math::Clamp(_nodesAccumulated - lost, static_cast<float>(nodesToChange), 0.0f);
    const int whole = Math::FloorToInt(-_nodesAccumulated);
    _nodesAccumulated += static_cast<float>(whole);
    RemoveNodesFromTheEnd(whole);
    return std::min(nodesToChange + whole, 0);
}

void SnakeModel::ResolveDistanceScale(float deltaTime) {
    const float step = StepOf(deltaTime, _config.NodeDistanceNormalizationDuration);
    for (SnakeNode& node : _nodes) {
        node.DistanceScale = Math::Clamp01(node.DistanceScale + step);
    }
}

void SnakeModel::ResolveBodyScale(float deltaTime) {
    const float step = StepOf(deltaTime, _config.BodyNormalizationDuration);
    const std::vector<float>& profile = WidthProfile();
    for (int i = 0; i < Size(); ++i) {
        // The step is in units of width, not a share of the change: with a duration of 2 s, a
        // difference of 0.5 takes 1 s.
        _nodes[i].NodeScale = Math::MoveTowards(_nodes[i].NodeScale, profile[i] * _nodeScaleMultiplier, step);
    }
}

void SnakeModel::ResolveNodesCountWithEffects(float deltaTime) {
    for (Bulge& bulge : _bulges) {
        // Growth waits until the bulge's position has reached 0, where the head lies.
        if (bulge.boundNodes > 0 && bulge.effect->Position() >= 0.0f) {
            // ResolveAddNodes expects length per second, so the bulge's speed is scaled by the
            // body: 0.5 on a length of 10 becomes 5.
            bulge.boundNodes = ResolveAddNodes(deltaTime, bulge.effect->Speed() * _length, bulge.boundNodes);
        }
    }
}

void SnakeModel::ResolveNodeScaleEffects(float deltaTime) {
    if (_bulges.empty()) {
        return;
    }
    for (SnakeNode& node : _nodes) {
        const float position = RelativePosition(node);
        // Starting from the lowest value instead of 1 lets an effect that narrows the body show.
        // Where bulges overlap the largest wins: 1.3 and 1.1 give 1.3.
        node.EffectNodeScale = std::numeric_limits<float>::lowest();
        for (const Bulge& bulge : _bulges) {
            node.EffectNodeScale = std::max(node.EffectNodeScale, bulge.effect->GetEffectScale(position));
        }
    }
    // Finished effects leave only after their last shape is on the nodes, and time advances after
    // reading, so a new effect is first applied at its starting state.
    std::erase_if(_bulges, [](const Bulge& bulge) { return bulge.effect->IsComplete(); });
    for (const Bulge& bulge : _bulges) {
        bulge.effect->UpdateTime(deltaTime);
    }
}

void SnakeModel::ResolveNodePositionEffects() {
    // Chaining turns a sideways shift into one along z, on which the wiggle would feed until the body lay across the
    // road. So it takes a head that is under way.
    SnakeNode& head = _nodes.at(0);
    // Stores the head's z for the next step and yields the distance moved since the last one.
    const float headStep = head.Position.z - std::exchange(head.PreviousPositionZ, head.Position.z);
    if (std::abs(headStep) < WigglingPositionEffect::EPSILON) {
        return;
    }
    for (const auto& effect : _nodePositionEffects) {
        for (int i = 1; i < Size(); ++i) {
            SnakeNode& node = _nodes[i];
            // Taken before the effect runs, so the remembered z is free of any shift the effect
            // adds.
            const float z = node.Position.z;
            node.Position = effect->GetNodePosition(RelativePosition(node), node.Position, z, node.PreviousPositionZ);
            node.PreviousPositionZ = z;
        }
    }
}

} // namespace Snake
