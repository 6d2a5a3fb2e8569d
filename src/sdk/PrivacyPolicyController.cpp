/*
 * Exposes two actions that content can bind to buttons: one stores the player's consent, the other
 * opens the policy's link.
 */
#include "sdk/PrivacyPolicyController.h"

#include "device/Phone.h"
#include "engine/assets/Fields.h"
#include "sdk/Tessivar.h"

namespace TessivarSDK {

void PrivacyPolicyController::Describe(Engine::Fields& fields) {
    fields.Action("AcceptPrivatePolicy", this, &PrivacyPolicyController::AcceptPrivatePolicy);
    fields.Action("OpenPrivatePolicyLink", this, &PrivacyPolicyController::OpenPrivatePolicyLink);
}

void PrivacyPolicyController::AcceptPrivatePolicy() {
    // A value other than 0 ends the wait in Tessivar::Coroutine_Initialize, which then removes the
    // popup.
    Tessivar::SetGdprKey(1);
}

void PrivacyPolicyController::OpenPrivatePolicyLink() {
    Device::Phone().System().OpenUrl(Tessivar::GetPrivatePolicyLink());
}

} // namespace TessivarSDK
