#pragma once

#include "framework/routines/CoroutineRunnerService.h"
#include "framework/routines/LoadingTask.h"

namespace Infrastructure {

/// The scene's runner for asset loads, which survive a level load but end with the scene.
class AddressableCoroutineService final : public CoroutineRunnerBase {
public:
    LoadingTask GetLoadingTask() { return LoadingTask(*this); }
};

} // namespace Infrastructure
