#pragma once

#include "engine/math/Curve.h"
#include "framework/helpers/SimpleRect.h"

namespace Engine {
class Fields;
}

namespace Configs {

struct EnemiesConfig;

/// The tuning of one kind of snake. Lengths are in world units; curves run from the head (0) to the tail (1).
struct SnakeConfig {
    /// How fast the body's length changes, in world units a second, by the number of nodes still to change.
    struct GrowSettings {
        void Describe(Engine::Fields& fields);
        float SpeedFor(int pendingNodes) const;

        float minSpeed = 0.0f;
        float minNodesCount = 0.0f;
        float maxSpeed = 0.0f;
        float maxNodesCount = 0.0f;
    };

    void Describe(Engine::Fields& fields);

    /// The nodes of a body of level 0.
    int InitNodesCount() const;
    /// The nodes gained or lost with one level.
    int LengthForOneLevel() const;
    /// The nodes beyond which a body does not grow.
    int MaxNodesCount() const;
    float DiameterMultiplier() const { return Diameter * 0.5f; }
    float GetNodeScale(float lengthValue) const { return BodyNodeScaleCurve.Evaluate(lengthValue); }
    float GetSuctionSpeed(float length) const;
    void OverrideWithEnemySettings(const EnemiesConfig& other);

    int DefaultLevel = 0;
    float NodesDistance = 0.0f;
    /// The length gained with one level; "lengthForOneLevel" in content.
    float LevelLength = 5.0f;
    float WidthForOneLevel = 0.1f;
    float ScaleForTheFirstLevel = 0.0f;
    float LengthForFirstLevel = 0.0f;

    float MinLookLerpSpeed = 0.0f;
    float MaxLookLerpSpeed = 0.0f;
    float LookLerpThreshold = 0.0f;
    float HeadScaleSpeed = 0.0f;
    Engine::Curve HeadScaleCurve;

    float Diameter = 0.0f;
    float NodeDistanceNormalizationDuration = 0.0f;
    float MaxSnakeScale = 0.0f;
    float MaxLength = 0.0f;
    Engine::Curve BodyNodeScaleCurve;
    float BodyNormalizationDuration = 0.0f;
    int VerticesInNode = 0;
    Infrastructure::SimpleRect UVRect;

    float DefaultSwallowEffectScale = 0.0f;
    Engine::Curve WigglingDampingCurve;
    float WigglingFrequency = 0.0f;
    float WigglingAmplitude = 0.0f;
    /// A bite nearer to the head than this share of the body cuts the rest off.
    float PartialBitePercent = 0.0f;
    Engine::Curve SuctionCurve;
    float MinSuctionSpeed = 0.0f;
    float MaxSuctionSpeed = 0.0f;

    GrowSettings GrowSpeedSettings;
    GrowSettings ReductionSpeedSettings;
    float InvincibilityAfterSlice = 0.0f;
};

} // namespace Configs
