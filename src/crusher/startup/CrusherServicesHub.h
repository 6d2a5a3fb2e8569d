#pragma once

#include "framework/hub/ServicesHubBase.h"

namespace Infrastructure {

/// The services of the arena scene.
class CrusherServicesHub final : public ServicesHubBase {
private:
    void RegisterServices(ICoroutineRunnerService& coroutineRunner) override;
};

} // namespace Infrastructure
