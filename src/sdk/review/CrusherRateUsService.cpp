/*
 * Tells the base class whether the current level index equals 4, this service's
 * RATE_US_LEVEL_INDEX.
 */
#include "sdk/review/CrusherRateUsService.h"

#include "crusher/services/CrusherLevelsMangerService.h"

namespace Infrastructure {

bool CrusherRateUsService::IsOnRateUsLevel() const {
    return _levelsService.CurrentLevelIndex() == RATE_US_LEVEL_INDEX;
}

} // namespace Infrastructure
