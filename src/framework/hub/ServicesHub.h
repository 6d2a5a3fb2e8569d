#pragma once

#include "framework/hub/ServicesHubBase.h"

namespace Infrastructure {

/// The services of the runner scene.
class ServicesHub final : public ServicesHubBase {
private:
    void RegisterServices(ICoroutineRunnerService& coroutineRunner) override;
};

} // namespace Infrastructure
