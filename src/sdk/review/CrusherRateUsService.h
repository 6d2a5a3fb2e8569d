/*
 * Supplies the base class with the one thing it leaves open, the level test, for levels counted by
 * CrusherLevelsMangerService.
 */
#pragma once

#include "sdk/review/RateUsServiceBase.h"

namespace Crusher {
class CrusherLevelsMangerService;
}

namespace Infrastructure {

class CrusherRateUsService final : public RateUsServiceBase {
public:
    static constexpr int RATE_US_LEVEL_INDEX = 4;

    CrusherRateUsService(ICoroutineRunnerService& coroutineRunner, Crusher::CrusherLevelsMangerService& levelsService)
        : RateUsServiceBase(coroutineRunner), _levelsService(levelsService) {}

private:
    bool IsOnRateUsLevel() const override;

    // Held by reference, so it must outlive this service.
    Crusher::CrusherLevelsMangerService& _levelsService;
};

} // namespace Infrastructure
