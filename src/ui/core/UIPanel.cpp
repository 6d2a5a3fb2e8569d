/*
 * Switches a panel's root and canvas together and records the result, with hooks around it for
 * subclasses.
 */
#include "ui/core/UIPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace UI {

void UIPanel::Describe(Fields& fields) {
    fields("root", _root)("panelCanvas", _panelCanvas)("panelType", _panelType);
}

void UIPanel::Init() {
    SetActive(false);
}

void UIPanel::Show() {
    SetActive(true);
    // The content is refreshed before OnShow, so that hook can rely on it.
    UpdateView();
    OnShow();
}

void UIPanel::Hide() {
    SetActive(false);
    OnHide();
}

void UIPanel::SetActive(bool active) {
    _root->SetActive(active);
    _panelCanvas->SetEnabled(active);
    _isVisible = active;
}

} // namespace UI
