/*
 * Names the parking values under which a waypoint is described; AdBalloonController reads them
 * when it parks the balloon.
 */
#include "sdk/ingame/AdBalloonWaypoint.h"

#include "engine/assets/Fields.h"

namespace Infrastructure {

void AdBalloonWaypoint::Describe(Engine::Fields& fields) {
    fields("distanceFromCamera", DistanceFromCamera)("height", Height)("initHeightOffset", InitHeightOffset);
    fields("balloonScale", BalloonScale)("directionRoot", DirectionRoot);
}

} // namespace Infrastructure
