/*
 * Owns the single installed phone and, if none is there at the first request, installs a
 * LocalPhone with default options.
 */
#include "device/Phone.h"

#include "device/local/LocalPhone.h"
#include "engine/core/Static.h"

namespace Device {

namespace {
Engine::Static<std::unique_ptr<IPhone>> installed;
}

IPhone& Phone() {
    if (!*installed) {
        Install(std::make_unique<LocalPhone>(LocalPhoneOptions{}));
    }
    return **installed;
}

void Install(std::unique_ptr<IPhone> phone) {
    *installed = std::move(phone);
}

} // namespace Device
