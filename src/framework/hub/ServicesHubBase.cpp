/*
 * Keeps the current hub in a static holder and runs the life of its services. Start publishes the
 * hub, has the derived class register its services, initialises them and raises the event. Add
 * files each service in one list and also notes those with the update or focus interface, so that
 * the calls for these need no casts later. Find serves Resolve from the same list.
 */
#include "framework/hub/ServicesHubBase.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace Infrastructure {

using namespace Engine;

namespace {

Static<std::unique_ptr<ServicesHubBase>> container;

}

ServicesHubBase::~ServicesHubBase() {
    // A service refers to those registered before it.
    while (!_services.empty()) {
        // Removed one by one from the back, since destroying the vector whole would not promise
        // that order.
        _services.pop_back();
    }
}

ServicesHubBase& ServicesHubBase::Container() {
    if (!HasContainer()) {
        throw NullReferenceError("There is no services hub");
    }
    return **container;
}

bool ServicesHubBase::HasContainer() {
    return *container != nullptr;
}

void ServicesHubBase::Start(std::unique_ptr<ServicesHubBase> hub, ICoroutineRunnerService& coroutineRunner) {
    // Taken before the move, which leaves `hub` null.
    ServicesHubBase& started = *hub;
    *container = std::move(hub);
    // The new hub is already the Container here, so a constructor that calls the global Resolve
    // reaches the services registered so far.
    started.RegisterServices(coroutineRunner);
    // Init must not register further services: growing the list would invalidate this loop.
    for (const Entry& entry : started._services) {
        entry.service->Init();
    }
    // Set before the event, so that subscribers already read true.
    started._isServicesInitialized = true;
    started.OnServicesInitialized.Raise();
}

ServicesHubBase& ServicesHubBase::Add(const std::type_info& key, IService* service, std::unique_ptr<IService> owned) {
    if (std::ranges::any_of(_services, [&](const Entry& entry) { return *entry.key == key; })) {
        throw std::invalid_argument(fmt::format("Service typeof({}) has been registered", TypeName(key)));
    }
    _services.push_back({&key, service, std::move(owned)});
    // One service may land in both side lists. They hold plain pointers, and ownership stays with
    // the entry.
    if (auto* updateable = dynamic_cast<IUpdateableService*>(service)) {
        _updateableServices.push_back(updateable);
    }
    if (auto* focusRequireable = dynamic_cast<IFocusRequireableService*>(service)) {
        _focusRequireableServices.push_back(focusRequireable);
    }
    return *this;
}

IService& ServicesHubBase::Find(const std::type_info& key) const {
    for (const Entry& entry : _services) {
        // The addresses agree within one program, which spares comparing the names.
        if (entry.key == &key) {
            return *entry.service;
        }
    }
    const std::string message = fmt::format("key not found {}", TypeName(key));
    Log::Info("{}", message);
    throw std::out_of_range(message);
}

void ServicesHubBase::Update() {
    for (IUpdateableService* service : _updateableServices) {
        service->Update();
    }
}

void ServicesHubBase::OnApplicationFocus() {
    for (IFocusRequireableService* service : _focusRequireableServices) {
        service->OnApplicationFocus();
    }
}

void ServicesHubBase::Dispose() {
    // Nothing leaves the lists, so services can still be resolved after this.
    for (const Entry& entry : _services) {
        entry.service->Dispose();
    }
}

} // namespace Infrastructure
