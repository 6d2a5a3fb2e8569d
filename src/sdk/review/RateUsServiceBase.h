#pragma once

#include "framework/hub/IService.h"
#include "sdk/review/Review.h"

namespace Infrastructure {

/// Asks for a store review once in a player's life, on one particular level.
class RateUsServiceBase : public IService, public Engine::Object {
public:
    void Init() override {}
    void Dispose() override {}

    bool IsNeedToShow() const;
    bool IsStoreServicesAvailable() const;
    void InitializeReview() { _review.Initialize(); }
    /// `onCompleted` runs when the review is over, or at once when none is due.
    void ShowRateUs(Engine::Action onCompleted);

protected:
    explicit RateUsServiceBase(ICoroutineRunnerService& coroutineRunner) : _review(coroutineRunner) {}

private:
    virtual bool IsOnRateUsLevel() const = 0;

    Review _review;
};

} // namespace Infrastructure
