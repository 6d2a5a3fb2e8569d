#include "sdk/analytics/AdRevenueEventsService.h"

#include "device/Phone.h"
#include "device/services/Analytics.h"
#include "device/services/Mediation.h"
#include "engine/core/Static.h"
#include "sdk/Tessivar.h"

namespace Infrastructure {

using Device::Phone;
using TessivarSDK::Tessivar;

namespace {
Engine::Static<bool> hasAlreadyStarted;
}

void AdRevenueEventsService::Init() {
    if (Tessivar::IsInitialized()) {
        Start();
    } else {
        Tessivar::OnInitialized.Add(this, &AdRevenueEventsService::Start);
    }
}

void AdRevenueEventsService::Dispose() {
    Tessivar::OnInitialized.Remove(this);
    Phone().Mediation().OnImpressionData.Remove(this);
}

void AdRevenueEventsService::Start() {
    if (!std::exchange(*hasAlreadyStarted, true)) {
        Phone().Attribution().StartAdRevenue();
    }
    Phone().Mediation().OnImpressionData.Add(this, &AdRevenueEventsService::OnImpressionData_Handler);
}

void AdRevenueEventsService::OnImpressionData_Handler(const Device::ImpressionData& impression) {
    if (impression.revenue) {
        Phone().Attribution().LogAdRevenue(impression.adNetwork, Phone().Mediation().Name(), *impression.revenue,
                                           "USD");
    }
}

} // namespace Infrastructure
