/*
 * Builds the desktop phone from its options, passes the failure flags to the services that take
 * them and hands the phone over to the game.
 */
#include "device/local/LocalPhone.h"

namespace Device {

LocalPhone& LocalPhone::Install(const LocalPhoneOptions& options) {
    auto phone = std::make_unique<LocalPhone>(options);
    // Taken before the move, which empties `phone` but leaves the object where it is.
    LocalPhone& installed = *phone;
    Device::Install(std::move(phone));
    return installed;
}

LocalPhone::LocalPhone(const LocalPhoneOptions& options)
    : _calls(options.recordsCalls), _adNetwork(_calls, options.adMode, options.seed),
      _system(_calls, _adNetwork, options.opensUrls) {
    _notifications.SetFails(options.fails);
    _storeReview.SetFails(options.fails);
    _social.SetFails(options.fails);
    _remoteServices.SetFails(options.fails);
}

} // namespace Device
