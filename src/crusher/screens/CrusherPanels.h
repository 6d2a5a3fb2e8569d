#pragma once

#include "ui/gameplay/UIProgressWidth.h"
#include "ui/menu/MainMenuPanelBase.h"
#include "ui/missions/MissionLabel.h"
#include "ui/results/CompleteLevelPanelBase.h"
#include "ui/results/UIFailedLevelPanel.h"
#include "ui/widgets/UIRewardeButtonView.h"

namespace Crusher {

class CrusherUpgradesPopup;

class CrusherUIProgressWidth final : public UI::UIProgressWidth {};
class CrusherUIRewardeButtonView final : public UI::UIRewardeButtonView {};

class CrusherUIMainMenuPanel final : public UI::MainMenuPanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void G_StartLevel() override;

private:
    void OnShow() override;

    Engine::Ref<CrusherUpgradesPopup> _upgradesPopup;
};

/// Shows the mission of the run. Hiding it lets go of the touch area.
class CrusherUIGamePlayPanel final : public UI::UIPanel {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

private:
    void OnShow() override;
    void OnHide() override;

    Engine::Ref<UI::MissionLabel> _missionLabel;
    UI::MissionLabelDataBase _missionData;
};

/// Pays the income reward in coins and goes on to the next arena. The arena's state listener never shows it.
class CrusherUICompleteLevelPanel final : public UI::CompleteLevelPanelBase {
private:
    void OnShow() override;
    void PayOut(int amount, Engine::Vector2 start) override;
};

/// Restarts by loading the arena scene afresh, as a snake is spawned only once in a visit.
class CrusherUIFailedLevelPanel final : public UI::UIFailedLevelPanel {
private:
    void LoadLevel() override;
};

} // namespace Crusher
