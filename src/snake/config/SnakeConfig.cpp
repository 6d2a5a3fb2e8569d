/*
 * Binds the snake tuning to its names in content and derives node counts and speeds from it.
 * Content gives lengths in world units, and dividing by NodesDistance turns them into nodes.
 * NodesDistance starts at 0, so the counts can be asked for only after it has been set above zero.
 */
#include "snake/config/SnakeConfig.h"

#include "engine/assets/Fields.h"
#include "framework/configs/EnemiesConfig.h"
#include "framework/helpers/MathHelper.h"

namespace Configs {

using namespace Engine;
using Infrastructure::MathHelper::Remap;

void SnakeConfig::GrowSettings::Describe(Fields& fields) {
    fields("minSpeed", minSpeed)("minNodesCount", minNodesCount)("maxSpeed", maxSpeed)("maxNodesCount", maxNodesCount);
}

// The sign is dropped, so nodes to lose count like nodes to gain. With 10 to 50 nodes mapped to
// speeds 2 to 10, a pending -30 is halfway and gives 6.
float SnakeConfig::GrowSettings::SpeedFor(int pendingNodes) const {
    return Remap(minNodesCount, maxNodesCount, minSpeed, maxSpeed, std::abs(static_cast<float>(pendingNodes)));
}

// Several keys differ from their members, such as "nodeDistance" for NodesDistance and
// "lengthForOneLevel" for LevelLength. Members can be renamed freely, but a changed key no longer
// matches existing content.
void SnakeConfig::Describe(Fields& fields) {
    fields("defaultLevel", DefaultLevel)("nodeDistance", NodesDistance);
    fields("lengthForOneLevel", LevelLength)("widthForOneLevel", WidthForOneLevel);
    fields("scaleForTheFirstLevel", ScaleForTheFirstLevel)("lengthForFirstLevel", LengthForFirstLevel);
    fields("minLookDirectionLerpSpeed", MinLookLerpSpeed)("maxLookLerpSpeed", MaxLookLerpSpeed);
    fields("lookLerpThreshold", LookLerpThreshold);
    fields("headScaleSpeed", HeadScaleSpeed)("headScaleCurve", HeadScaleCurve);
    fields("diameter", Diameter)("nodesDistanceNormalizationDuration", NodeDistanceNormalizationDuration);
    fields("maxSnakeScale", MaxSnakeScale)("maxLength", MaxLength);
    fields("bodyNodeScaleCurve", BodyNodeScaleCurve)("bodyNormalizationDuration", BodyNormalizationDuration);
    fields("verticesInNode", VerticesInNode)("uvRect", UVRect);
    fields("defaultSwallowEffectScale", DefaultSwallowEffectScale)("wigglingDampingCurve", WigglingDampingCurve);
    fields("wigglingFrequency", WigglingFrequency)("wigglingAmplitude", WigglingAmplitude);
    fields("partialBitePercent", PartialBitePercent)("suctionCurve", SuctionCurve);
    fields("minSuctionSpeed", MinSuctionSpeed)("maxSuctionSpeed", MaxSuctionSpeed);
    fields("growSpeed", GrowSpeedSettings)("reductionSpeed", ReductionSpeedSettings);
    fields("invincibilityAfterSlice", InvincibilityAfterSlice);
}

int SnakeConfig::InitNodesCount() const {
    return Math::FloorToInt(LengthForFirstLevel / NodesDistance);
}

// Rounded down to whole nodes: a LevelLength of 5 with nodes 0.4 apart is 12.5, so a level is
// worth 12 nodes.
int SnakeConfig::LengthForOneLevel() const {
    return Math::FloorToInt(LevelLength / NodesDistance);
}

int SnakeConfig::MaxNodesCount() const {
    return Math::FloorToInt(MaxLength / NodesDistance);
}

// A body of LengthForFirstLevel is drawn in at MinSuctionSpeed and one of MaxLength at
// MaxSuctionSpeed.
float SnakeConfig::GetSuctionSpeed(float length) const {
    return Remap(LengthForFirstLevel, MaxLength, MinSuctionSpeed, MaxSuctionSpeed, length);
}

// Changes this object in place. LengthForOneLevel, MaxNodesCount and GetSuctionSpeed follow the
// new lengths, while InitNodesCount stays as it was, since LengthForFirstLevel and NodesDistance
// are not touched.
void SnakeConfig::OverrideWithEnemySettings(const EnemiesConfig& other) {
    WidthForOneLevel = other.WidthForTheOneLevel;
    LevelLength = other.LengthForTheOneLevel;
    MaxSnakeScale = other.MaxWidth;
    MaxLength = other.MaxLength;
    WigglingDampingCurve = other.WigglingDampingCurve;
    WigglingFrequency = other.WigglingFrequency;
    WigglingAmplitude = other.WigglingAmplitude;
}

} // namespace Configs
