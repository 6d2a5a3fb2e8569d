#pragma once

#include "engine/core/Event.h"
#include "framework/hub/IService.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Infrastructure {

class ICoroutineRunnerService;

/// The services of one scene, each filed under a type. They are initialised, updated and disposed in the order in
/// which they were registered.
class ServicesHubBase {
public:
    ServicesHubBase() = default;
    ServicesHubBase(const ServicesHubBase&) = delete;
    ServicesHubBase& operator=(const ServicesHubBase&) = delete;
    virtual ~ServicesHubBase();

    /// Makes a `Hub`, publishes it as the Container, then registers and initialises its services. The hub before it
    /// is freed only now, so that whatever went with its scene could use it to the last.
    template <class Hub, class... Arguments>
    static Hub& Build(ICoroutineRunnerService& coroutineRunner, Arguments&&... arguments) {
        auto hub = std::make_unique<Hub>(std::forward<Arguments>(arguments)...);
        Hub& result = *hub;
        Start(std::move(hub), coroutineRunner);
        return result;
    }

    /// The hub built last, disposed or not. Throws before the first.
    static ServicesHubBase& Container();
    static bool HasContainer();

    /// Raised at the end of Build, so only for those who subscribed during it.
    Engine::Event<> OnServicesInitialized;
    bool IsServicesInitialized() const { return _isServicesInitialized; }

    /// Makes a `Service` from the arguments and files it under `Key`. Throws when the key is taken.
    template <class Key, class Service = Key, class... Arguments>
    ServicesHubBase& RegisterService(Arguments&&... arguments) {
        auto service = std::make_unique<Service>(std::forward<Arguments>(arguments)...);
        Key* key = service.get();
        return Add(typeid(Key), key, std::move(service));
    }

    /// Files a service that outlives the hub.
    template <class Key>
    ServicesHubBase& RegisterSharedService(Key& service) {
        return Add(typeid(Key), &service, nullptr);
    }

    /// By the key that it was registered under, not by its class. Throws when there is none.
    template <class Key>
    Key& Resolve() const {
        return static_cast<Key&>(Find(typeid(Key)));
    }

    void Update();
    void OnApplicationFocus();
    void Dispose();

private:
    struct Entry {
        const std::type_info* key = nullptr;
        IService* service = nullptr;
        std::unique_ptr<IService> owned;
    };

    virtual void RegisterServices(ICoroutineRunnerService& coroutineRunner) = 0;

    static void Start(std::unique_ptr<ServicesHubBase> hub, ICoroutineRunnerService& coroutineRunner);
    ServicesHubBase& Add(const std::type_info& key, IService* service, std::unique_ptr<IService> owned);
    IService& Find(const std::type_info& key) const;

    std::vector<Entry> _services;
    std::vector<IUpdateableService*> _updateableServices;
    std::vector<IFocusRequireableService*> _focusRequireableServices;
    bool _isServicesInitialized = false;
};

/// A service of the current scene.
template <class Key>
Key& Resolve() {
    return ServicesHubBase::Container().Resolve<Key>();
}

} // namespace Infrastructure
