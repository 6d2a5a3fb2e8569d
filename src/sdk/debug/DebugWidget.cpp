/*
 * Places the debug handle, follows the pointer while it is dragged and remembers where it was
 * dropped. A click opens the debug panel beside it.
 */
#include "sdk/debug/DebugWidget.h"

#include "engine/assets/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace TessivarSDK {

using namespace Engine;

void DebugWidget::Describe(Fields& fields) {
    fields("debugPanel", _debugPanel)("panel", _panel)("defaultPosition", _defaultPosition);
}

void DebugWidget::OnEnable() {
    Host().SetSiblingIndex(0);
    const Vector2 saved{Prefs::GetFloat(POSITION_X), Prefs::GetFloat(POSITION_Y)};
    // OnEndDrag writes both coordinates together, so the key for X stands for the pair.
    _panel->SetAnchoredPosition(Prefs::HasKey(POSITION_X) ? saved : _defaultPosition);
}

void DebugWidget::OnDrag(const PointerEvent& event) {
    _panel->Host().SetPosition(Vector3::FromXY(event.position));
}

void DebugWidget::OnEndDrag(const PointerEvent&) {
    _isDrag = false;
    Prefs::SetFloat(POSITION_X, _panel->AnchoredPosition().x);
    Prefs::SetFloat(POSITION_Y, _panel->AnchoredPosition().y);
}

void DebugWidget::OnPointerClick(const PointerEvent&) {
    // Keeps a drag from opening the panel, provided that the click arrives before OnEndDrag clears
    // the flag.
    if (!_isDrag) {
        Instantiate(_debugPanel, Host().Parent());
    }
}

} // namespace TessivarSDK
