/*
 * Runs a timed panel by listening to its Timer only while a countdown is on.
 */
#include "ui/ads/WarningPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "ui/ads/Timer.h"

namespace UI {

void WarningPanel::Describe(Engine::Fields& fields) {
    fields("progressImage", _progressImage)("timer", _timer);
}

void WarningPanel::Enable(float time) {
    _progressImage->SetFillAmount(0.0f);
    // A restart would otherwise add the handlers a second time.
    Unsubscribe();
    _timer->OnProgressChanged.Add(this, &WarningPanel::OnProgressChanged_Handler);
    _timer->OnCompleted.Add(this, &WarningPanel::OnCompleted_Handler);
    Host().SetActive(true);
    // Comes last, because a time of zero completes inside this call and hides the panel again.
    _timer->Enable(time);
}

void WarningPanel::Unsubscribe() {
    _timer->OnProgressChanged.Remove(this);
    _timer->OnCompleted.Remove(this);
}

void WarningPanel::OnProgressChanged_Handler(float progress) {
    _progressImage->SetFillAmount(progress);
}

void WarningPanel::OnCompleted_Handler() {
    Host().SetActive(false);
    // Dropped before Complete, so that Complete may enable the panel again.
    Unsubscribe();
    Complete();
}

} // namespace UI
