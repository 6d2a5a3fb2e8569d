/*
 * Shows and hides a popup through its inner root, calling UpdateView and then OnShow once the root
 * is active, and OnHide after it is off.
 */
#include "ui/core/UIPopup.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace UI {

void UIPopup::Describe(Fields& fields) {
    fields("popupType", _popupType)("root", _root);
}

void UIPopup::Init() {
    SetActive(false);
}

void UIPopup::Show() {
    SetActive(true);
    UpdateView();
    OnShow();
}

void UIPopup::Hide() {
    SetActive(false);
    OnHide();
}

void UIPopup::SetActive(bool active) {
    _root->SetActive(active);
    _isVisible = active;
}

} // namespace UI
