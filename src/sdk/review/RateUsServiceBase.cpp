/*
 * Decides whether a review prompt is due and runs it through Review, using a flag in the player
 * data to remember that it has been shown.
 */
#include "sdk/review/RateUsServiceBase.h"

#include "device/Phone.h"
#include "device/services/StoreReview.h"
#include "framework/data/TinyPlayerData.h"

namespace Infrastructure {

bool RateUsServiceBase::IsNeedToShow() const {
    return !TinyPlayerData::IsRateUsShowed() && IsOnRateUsLevel();
}

bool RateUsServiceBase::IsStoreServicesAvailable() const {
    return Device::Phone().StoreReview().QueryStoreServices() == Device::IStoreReview::ServicesAvailable;
}

void RateUsServiceBase::ShowRateUs(Engine::Action onCompleted) {
    if (!IsStoreServicesAvailable() || !IsNeedToShow()) {
        onCompleted();
        return;
    }
    _review.ShowReview([onCompleted = std::move(onCompleted)] {
        // Set before the caller goes on, so IsNeedToShow is already false inside onCompleted.
        TinyPlayerData::SetIsRateUsShowed(true);
        onCompleted();
    });
}

} // namespace Infrastructure
