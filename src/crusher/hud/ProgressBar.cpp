/*
 * Shows the eaten share of the arena's stickmen as a horizontal bar. Refresh runs on the eaten
 * event and again in each Update, and touches the UI only when the share has changed.
 */
#include "crusher/hud/ProgressBar.h"

#include "crusher/status/CrusherLevelStatus.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace Crusher {

void ProgressBar::Describe(Fields& fields) {
    fields("progress", _progress)("progressImage", _progressImage)("size", _size);
}

void ProgressBar::OnCreate() {
    Instance = this;
    CrusherLevelStatus::OnEnemyEaten.Add(this, &ProgressBar::Refresh);
}

void ProgressBar::Refresh() {
    const CrusherLevelStatus& status = CrusherLevelStatus::Instance();
    // 15 eaten out of 60 give 0.25.
    const float progress =
        Math::InverseLerp(0.0f, static_cast<float>(status.MaxEnemyCount), static_cast<float>(status.EatenCount()));
    if (progress != _lastProgress) {
        // Cropped by the same share as the width below, so the picture is not squashed.
        _progressImage->SetUvRect({{}, {progress, 1.0f}});
        _progress->SetSizeDelta({_size.x * progress, _size.y});
        _lastProgress = progress;
    }
}

} // namespace Crusher
