#pragma once

namespace Snake {

/// A bulge that travels along a body. Positions are shares of the body, 0 at the head and 1 at the tail, and speeds
/// are shares a second. The three positions are those of the last GetEffectScale, and 0 before the first.
class INodesScaleEffect {
public:
    virtual ~INodesScaleEffect() = default;

    virtual bool IsComplete() const = 0;
    virtual float MaxPosition() const = 0;
    virtual float Speed() const = 0;
    virtual float Position() const = 0;
    virtual float MinPosition() const = 0;
    virtual void UpdateTime(float timeStep) = 0;
    /// 1 is no bulge.
    virtual float GetEffectScale(float relativelyPosition) = 0;
    /// An inactive bulge stands still but keeps shaping the body.
    virtual void SetActive(bool isActive) = 0;
    /// Of equal bulges only one carries growth at a time.
    virtual bool Equals(const INodesScaleEffect& other) const { return this == &other; }
};

} // namespace Snake
