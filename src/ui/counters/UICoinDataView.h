#pragma once

#include "ui/counters/PulsingCounter.h"

namespace UI {

/// The coin counter. It does not follow the balance by itself: whoever credits coins refreshes it as they land.
class UICoinDataView final : public PulsingCounter {
public:
    static inline Engine::Ref<UICoinDataView> Instance;

    int Amount() const override;

private:
    void OnCreate() override;
};

} // namespace UI
