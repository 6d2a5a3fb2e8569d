#pragma once

#include "engine/core/Ref.h"
#include "framework/hub/IService.h"
#include "ui/core/CanvasMessageType.h"
#include "ui/core/UIPanelType.h"
#include "ui/core/UIPopupType.h"

#include <map>
#include <vector>

namespace Engine {
class GameObject;
}

namespace UI {
class CanvasTextMessage;
class UIPanel;
class UIPopup;
} // namespace UI

namespace Infrastructure {

/// Shows and hides the UI by type. One panel is current at a time; any number of popups may be visible.
class ScreenService final : public IService, public Engine::Object {
public:
    /// Files what is active under the UI root right now, the first of each type. Nothing is filed later.
    void Init() override;
    void Dispose() override;

    Engine::GameObject& UIRoot() const;
    /// The panel shown last, or null.
    UI::UIPanel* CurrentPanel() const { return _currentPanel; }
    UI::UIPanelType CurrentPanelType() const;

    /// Only refreshes the view of a panel that is current already. A type that the scene lacks is passed over.
    void ShowPanelByType(UI::UIPanelType type, bool shouldHideCurrent = true);
    void HideCurrentPanel();
    void ShowPopup(UI::UIPopupType type);
    void HidePopup(UI::UIPopupType type);
    /// Null when the scene has none.
    UI::UIPopup* GetPopup(UI::UIPopupType popupType) const;
    void ShowMessageByType(UI::CanvasMessageType type);

private:
    UI::UIPopup* FindPopupOrReport(UI::UIPopupType type) const;

    std::map<UI::UIPanelType, Engine::Ref<UI::UIPanel>> _panels;
    std::vector<Engine::Ref<UI::UIPanel>> _panelsInFilingOrder;
    std::map<UI::UIPopupType, Engine::Ref<UI::UIPopup>> _popups;
    std::map<UI::CanvasMessageType, Engine::Ref<UI::CanvasTextMessage>> _messages;
    Engine::Ref<UI::UIPanel> _currentPanel;
};

} // namespace Infrastructure
