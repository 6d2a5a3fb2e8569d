/*
 * Raises the completion event and then empties it, so callers subscribe for each showing.
 */
#include "ui/ads/SplashPanel.h"

namespace UI {

void SplashPanel::Complete() {
    OnComplete.Raise();
    OnComplete.Clear();
}

} // namespace UI
