/*
 * Opens the configured address on the phone, then reports the analytics event if one is named.
 * Describe exposes both strings and the click action, which lets a button be bound by name.
 */
#include "framework/helpers/OpenURLButton.h"

#include "device/Phone.h"
#include "device/services/System.h"
#include "engine/assets/Fields.h"
#include "sdk/analytics/MetricsCustomEvents.h"

namespace Infrastructure {

void OpenURLButton::Describe(Engine::Fields& fields) {
    fields("urlAndroid", _urlAndroid)("metricsEventName", _metricsEventName);
    fields.Action("OnClick", this, &OpenURLButton::OnClick);
}

void OpenURLButton::OnClick() {
    Device::Phone().System().OpenUrl(_urlAndroid);
    if (!_metricsEventName.empty()) {
        TessivarSDK::MetricsCustomEvents::ReportEvent(_metricsEventName);
    }
}

} // namespace Infrastructure
