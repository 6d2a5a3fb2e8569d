/*
 * Supplies the saved coins to the pulsing counter and registers itself as the shared instance.
 */
#include "ui/counters/UICoinDataView.h"

#include "framework/data/TinyPlayerData.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

int UICoinDataView::Amount() const {
    return TinyPlayerData::Coins();
}

void UICoinDataView::OnCreate() {
    Instance = this;
    PulsingCounter::OnCreate();
}

} // namespace UI
