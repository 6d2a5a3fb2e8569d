/*
 * Lets a developer tune the steering while playing and restart the level. The two buttons change
 * TorqueSpeed in the loaded game config itself, so there is no separate copy to apply, and their
 * handlers are attached only while the component is enabled.
 */
#include "framework/dev/DevContent.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/configs/GameConfig.h"
#include "framework/gameplay/GameService.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/startup/GameBootstrapper.h"
#include "framework/states/LoadGameState.h"

namespace Infrastructure {

namespace {

constexpr float SensitivityStep = 0.1f;

}

void DevContent::Describe(Engine::Fields& fields) {
    fields("upSpeedButton", _upSpeedButton)("downSpeedButton", _downSpeedButton);
    fields("currentSensitivity", _currentSensitivity);
    fields.Action("ResetButton_OnClick", this, &DevContent::ResetButton_OnClick);
}

void DevContent::OnEnable() {
    _upSpeedButton->OnClick.Add(this, [this] { ChangeSensitivity(SensitivityStep); });
    _downSpeedButton->OnClick.Add(this, [this] { ChangeSensitivity(-SensitivityStep); });
    // A change of 0 fills in the label with the current value before the first press.
    ChangeSensitivity(0.0f);
}

void DevContent::OnDisable() {
    _upSpeedButton->OnClick.Remove(this);
    _downSpeedButton->OnClick.Remove(this);
}

void DevContent::ChangeSensitivity(float amount) {
    // A reference, so the addition below lands in the config; a copy would change the label alone.
    float& torqueSpeed = Resolve<ResourcesService>().GameConfig().MovementConfig.TorqueSpeed;
    torqueSpeed += amount;
    _currentSensitivity->SetText(fmt::format("{:.1f}", torqueSpeed));
}

void DevContent::ResetButton_OnClick() {
    Resolve<GameService>().ResetLevel();
    // The snake went with the old level, and only a load brings another.
    GameBootstrapper::Instance->GameStateMachine().EnterState<LoadGameState>();
}

} // namespace Infrastructure
