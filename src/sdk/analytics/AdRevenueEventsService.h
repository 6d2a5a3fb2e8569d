#pragma once

#include "engine/core/Object.h"
#include "framework/hub/IService.h"

namespace Device {
struct ImpressionData;
}

namespace Infrastructure {

/// Tells the attribution service what each ad earned.
class AdRevenueEventsService final : public IService, public Engine::Object {
public:
    void Init() override;
    void Dispose() override;

private:
    void Start();
    void OnImpressionData_Handler(const Device::ImpressionData& impression);
};

} // namespace Infrastructure
