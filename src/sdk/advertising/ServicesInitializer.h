#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TessivarSDK {

enum class InitializationStatus { None, Success, Failed, Warning };

class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void PreInitialize() = 0;
    /// Ends with OnServiceInitialized, now or later.
    virtual void Initialize() = 0;

    Engine::Event<IInitializable&, InitializationStatus> OnServiceInitialized;
};

/// Starts a group of services and keeps track of those that came up.
class ServicesInitializer : public Engine::Object {
public:
    /// Every service has reported. `Failed` if any of them did.
    Engine::Event<InitializationStatus> OnInitialized;

protected:
    using Services = std::vector<Engine::Ref<IInitializable>>;

    void Initialize(const Services& services);
    const Services& AvailableServices() const { return _availableServices; }

private:
    void OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status);

    Services _availableServices;
    Services _initializingServices;
    bool _isAnyServiceInitializationFailed = false;
};

} // namespace TessivarSDK
