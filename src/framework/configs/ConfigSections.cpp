// The sections of GameConfig that are little more than their fields.

#include "device/services/Haptics.h"
#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "framework/configs/EnemiesConfig.h"
#include "framework/configs/FinishConfig.h"
#include "framework/configs/MiniGamesConfig.h"
#include "framework/configs/MovementConfig.h"
#include "framework/configs/OtherSettingsConfig.h"
#include "framework/configs/StylesCollection.h"
#include "framework/configs/TimeConfig.h"
#include "framework/configs/VibrationConfig.h"

namespace Configs {

using namespace Engine;

// In the struct, torqueSpeed starts at 1 while the other plain numbers start at 0.
void MovementConfig::Describe(Fields& fields) {
    fields("roadWidth", RoadWidth)("raycastHeightOffset", RaycastHeightOffset)("borderOffset", BorderOffset);
    fields("groundDistance", GroundDistance)("gravity", Gravity);
    fields("forwardSpeed", ForwardSpeed)("swallowSpeed", SwallowSpeed)("torqueSpeed", TorqueSpeed);
    fields("pushCurve", PushCurve)("pushDuration", PushDuration);
    fields("backwardPushStrength", BackwardPushStrength)("sidePushStrength", SidePushStrength);
}

// The materials form a can-eat and a cannot-eat pair for the head and another for the tail, and
// the two colours follow the same split. A new state would need an entry in each group.
void EnemiesConfig::Describe(Fields& fields) {
    fields("cannotEatTailMaterial", CannotEatTailMaterial)("canEatTailMaterial", CanEatTailMaterial);
    fields("canEatHeadMaterial", CanEatHeadMaterial)("cannotEatHeadMaterial", CannotEatHeadMaterial);
    fields("cannotEatColor", CannotEatColor)("canEatColor", CanEatColor);
    fields("widthForTheOneLevel", WidthForTheOneLevel)("lengthForTheOneLevel", LengthForTheOneLevel);
    fields("maxWidth", MaxWidth)("maxLength", MaxLength)("startEnemyDistance", StartEnemyDistance);
    fields("wigglingDampingCurve", WigglingDampingCurve);
    fields("wigglingFrequency", WigglingFrequency)("wigglingAmplitude", WigglingAmplitude);
}

void FinishConfig::Describe(Fields& fields) {
    fields("forwardSpeedMultiplier", ForwardSpeedMultiplier)("tailLengthOnCylinder", TailLengthOnCylinder);
    fields("distanceOffsetToCylinder", DistanceOffsetToCylinder)("chestForwardSpeed", ChestForwardSpeed);
    fields("reverseMovementSpeed", ReverseMovementSpeed)("reverseSpeedDistance", ReverseSpeedDistance);
    fields("reverseSpeedMultiplier", ReverseSpeedMultiplier);
}

// MiniGamesConfig uses this type for both of its sections, so a field added here appears in the
// complete screen settings and in the second finish settings alike.
void MiniGameSettings::Describe(Fields& fields) {
    fields("values", Values)("sign", Sign)("type", Type);
}

void MiniGamesConfig::Describe(Fields& fields) {
    fields("completeScreenSettings", CompleteScreenSettings)("secondFinishSettings", SecondFinishSettings);
}

// The first key starts with a lower-case i although the member is IOSSupportFormUrl, so the key
// cannot be derived from the member by the usual rule of lowering one letter and must be typed
// exactly.
void OtherSettingsConfig::Describe(Fields& fields) {
    fields("iOSSupportFormUrl", IOSSupportFormUrl)("androidSupportFormUrl", AndroidSupportFormUrl);
}

void TimeConfig::Describe(Fields& fields) {
    fields("slowMotionTimeScale", SlowMotionTimeScale)("slowMotionTransitionSpeed", SlowMotionTransitionSpeed);
}

// The header only forward-declares the haptic enum. Haptics.h is included in this file so that its
// full definition is known where the field is described.
void VibrationPlace::Describe(Fields& fields) {
    fields("vibrationPlaceType", VibrationPlaceType)("hapticTypes", HapticTypes);
    fields("minDelayBetweenHaptics", MinDelayBetweenHaptics);
}

void VibrationConfig::Describe(Fields& fields) {
    fields("vibrationPlaces", VibrationPlaces);
}

void StylesCollection::Describe(Fields& fields) {
    fields("styles", Styles)("levelsToNextStyle", LevelsToNextStyle)("debugStyle", DebugStyle);
}

// The bounds check is done by at(), which throws std::out_of_range. A negative index is caught
// too, since -1 becomes the largest size_t. The returned reference points into Styles, so it is
// valid only while that list is left unchanged.
const AssetReference& StylesCollection::GetStyleConfig(int index) const {
    return Styles.at(static_cast<std::size_t>(index));
}

} // namespace Configs
