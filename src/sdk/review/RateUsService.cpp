/*
 * Tells the base class whether the current level index equals 9, this service's
 * RATE_US_LEVEL_INDEX.
 */
#include "sdk/review/RateUsService.h"

#include "framework/loading/LevelsMangerService.h"

namespace Infrastructure {

bool RateUsService::IsOnRateUsLevel() const {
    return _levelsService.CurrentLevelIndex() == RATE_US_LEVEL_INDEX;
}

} // namespace Infrastructure
