/*
 * Supplies the base class with its level test, reading the index from LevelsMangerService.
 */
#pragma once

#include "sdk/review/RateUsServiceBase.h"

namespace Infrastructure {

class LevelsMangerService;

class RateUsService final : public RateUsServiceBase {
public:
    static constexpr int RATE_US_LEVEL_INDEX = 9;

    RateUsService(ICoroutineRunnerService& coroutineRunner, LevelsMangerService& levelsService)
        : RateUsServiceBase(coroutineRunner), _levelsService(levelsService) {}

private:
    bool IsOnRateUsLevel() const override;

    // Not owned; it has to live at least as long as this service.
    LevelsMangerService& _levelsService;
};

} // namespace Infrastructure
