#include "framework/screens/ScreenService.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/startup/GameSceneReferences.h"
#include "ui/core/UIPanel.h"
#include "ui/core/UIPopup.h"
#include "ui/widgets/CanvasTextMessage.h"

namespace Infrastructure {

using namespace Engine;
using namespace UI;

namespace {

/// Null for a type that was never filed, and with an error for one that has been destroyed since.
template <class Type, class Element>
Element* FindOrReportLost(const std::map<Type, Ref<Element>>& filed, Type type) {
    const auto found = filed.find(type);
    if (found == filed.end()) {
        return nullptr;
    }
    if (!found->second.IsAlive()) {
        Log::Error("Cant find panel {}", EnumName(type));
        return nullptr;
    }
    return found->second;
}

} // namespace

void ScreenService::Init() {
    for (UIPanel* panel : UIRoot().GetComponentsInChildren<UIPanel>()) {
        panel->Init();
        if (_panels.emplace(panel->PanelType(), panel).second) {
            _panelsInFilingOrder.emplace_back(panel);
        }
    }
    for (UIPopup* popup : UIRoot().GetComponentsInChildren<UIPopup>()) {
        popup->Init();
        _popups.emplace(popup->PopupType(), popup);
    }
    for (CanvasTextMessage* message : UIRoot().GetComponentsInChildren<CanvasTextMessage>()) {
        _messages.emplace(message->MessageType(), message);
    }
}

void ScreenService::Dispose() {
    for (UIPanel* panel : _panelsInFilingOrder) {
        if (panel) {
            panel->Dispose();
        }
    }
}

GameObject& ScreenService::UIRoot() const {
    return GameSceneReferences::UiRoot();
}

UIPanelType ScreenService::CurrentPanelType() const {
    return _currentPanel ? _currentPanel->PanelType() : UIPanelType::UNKNOWN;
}

void ScreenService::ShowPanelByType(UIPanelType type, bool shouldHideCurrent) {
    Log::Info("[SCREEN] Screen of type {} is showed", EnumName(type));
    if (_currentPanel && _currentPanel->PanelType() == type) {
        _currentPanel->UpdateView();
        return;
    }
    if (shouldHideCurrent) {
        HideCurrentPanel();
    }
    if (UIPanel* panel = FindOrReportLost(_panels, type)) {
        _currentPanel = panel;
        panel->Show();
    }
}

void ScreenService::HideCurrentPanel() {
    if (_currentPanel) {
        _currentPanel->Hide();
        _currentPanel = nullptr;
    }
}

void ScreenService::ShowPopup(UIPopupType type) {
    Log::Info("[SCREEN] Show popup: {}", EnumName(type));
    UIPopup* popup = FindPopupOrReport(type);
    if (popup && popup->IsVisible()) {
        Log::Info("Popup {} already showing", EnumName(type));
    } else if (popup) {
        popup->Show();
    }
}

void ScreenService::HidePopup(UIPopupType type) {
    Log::Info("[SCREEN] Hide popup: {}", EnumName(type));
    UIPopup* popup = FindPopupOrReport(type);
    if (popup && popup->IsVisible()) {
        popup->Hide();
    } else if (popup) {
        Log::Info("Popup {} already hidden", EnumName(type));
    }
}

UIPopup* ScreenService::GetPopup(UIPopupType popupType) const {
    const auto found = _popups.find(popupType);
    return found != _popups.end() && found->second.IsAlive() ? found->second.Get() : nullptr;
}

UIPopup* ScreenService::FindPopupOrReport(UIPopupType type) const {
    UIPopup* popup = GetPopup(type);
    if (!popup) {
        Log::Error("Cant find popup {}", EnumName(type));
    }
    return popup;
}

void ScreenService::ShowMessageByType(CanvasMessageType type) {
    Log::Info("[SCREEN] Message of type {} is showed", EnumName(type));
    if (CanvasTextMessage* message = FindOrReportLost(_messages, type)) {
        message->Show();
    }
}

} // namespace Infrastructure
