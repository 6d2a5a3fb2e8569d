#include "sdk/advertising/ServicesInitializer.h"

#include "engine/core/Enum.h"
#include "sdk/Tessivar.h"

#include <fmt/core.h>

namespace TessivarSDK {

using namespace Engine;

void ServicesInitializer::Initialize(const Services& services) {
    // All are listed before any starts, or one that reports at once would seem to be the last.
    Services added;
    for (const Ref<IInitializable>& service : services) {
        if (std::ranges::count(_initializingServices, service.Get(), &Ref<IInitializable>::Get) == 0) {
            _initializingServices.push_back(service);
            added.push_back(service);
        }
    }
    for (const Ref<IInitializable>& service : added) {
        service->OnServiceInitialized.Add(this, &ServicesInitializer::OnServiceInitialized_Handler);
        service->Initialize();
    }
}

void ServicesInitializer::OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status) {
    const auto isThisOne = [&](const Ref<IInitializable>& other) { return other.Get() == &service; };
    std::erase_if(_availableServices, isThisOne);
    if (status == InitializationStatus::Failed) {
        _isAnyServiceInitializationFailed = true;
        Tessivar::LogError(
            fmt::format("Service {} initialized with status {}", TypeName(typeid(service)), EnumName(status)));
    } else {
        _availableServices.emplace_back(service);
    }
    std::erase_if(_initializingServices, isThisOne);
    if (_initializingServices.empty()) {
        OnInitialized.Raise(_isAnyServiceInitializationFailed ? InitializationStatus::Failed
                                                              : InitializationStatus::Success);
    }
}

} // namespace TessivarSDK
