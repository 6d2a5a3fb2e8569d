/*
 * Applies a level's style, keeps its camera on the player and turns contact with the death trigger
 * into a drowning. The derived class decides in TryDrown whether the contact counts, and
 * OnPlayerDied is raised only if it does. The camera and its target are both remembered, so either
 * can be replaced while the other stays. Derived classes that override OnEnable and OnDisable must
 * call these versions too, or the subscriptions are not made and removed.
 */
#include "levels/level/LevelControllerBase.h"

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "framework/configs/StyleConfig.h"
#include "framework/dev/CreativeCameraTools.h"
#include "framework/feedback/VibrationService.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "levels/styles/CustomizableElement.h"

using namespace Engine;

namespace LevelElements {

void LevelControllerBase::Describe(Fields& fields) {
    fields("deathTrigger", _deathTrigger)("levelCamera", _levelCamera)("playerRoot", _playerRoot);
    fields("isTutorialLevel", _isTutorialLevel);
}

void LevelControllerBase::ApplyStyle(const Configs::StyleConfig& style) {
    RenderSettings& settings = RenderSettings::Current();
    // A style without a sky leaves the current one in place.
    if (style.SkyBox) {
        settings.skybox = style.SkyBox;
    }
    settings.isFogEnabled = style.IsFogEnabled;
    if (style.IsFogEnabled) {
        settings.fogColor = style.FogColor;
        settings.fogStart = style.FogStart;
        settings.fogEnd = style.FogEnd;
    }
    for (CustomizableElement* element : Host().GetComponentsInChildren<CustomizableElement>()) {
        element->SetStyle(style);
    }
}

void LevelControllerBase::SetCameraToPlayer(GameObject& player) {
    // Kept so that OnCameraChanged_Handler can point a later camera at the same player.
    _playerTarget = player;
    _levelCamera->SetFollow(&player);
}

void LevelControllerBase::OnEnable() {
    _deathTrigger->OnEnterTrigger.Add(this, &LevelControllerBase::OnDeathTriggerEnter_Handler);
    if (auto* tools = Host().GetComponent<Infrastructure::CreativeCameraTools>()) {
        tools->OnCameraChanged.Add(this, &LevelControllerBase::OnCameraChanged_Handler);
    }
}

void LevelControllerBase::OnDisable() {
    _deathTrigger->OnEnterTrigger.Remove(this);
    if (auto* tools = Host().GetComponent<Infrastructure::CreativeCameraTools>()) {
        tools->OnCameraChanged.Remove(this);
    }
}

void LevelControllerBase::OnDeathTriggerEnter_Handler(Collider& other) {
    // The layer is tested first because TryDrown does more than answer: it already begins the
    // drowning.
    if (other.Host().Layer() != Constants::PhysicsLayers::PLAYER || !TryDrown(other.Host())) {
        return;
    }
    Infrastructure::Resolve<Infrastructure::VibrationService>().Vibrate(Infrastructure::VibrationPlaceType::Drown);
    OnPlayerDied.Raise();
}

void LevelControllerBase::OnCameraChanged_Handler(VirtualCamera& camera) {
    // From here on LevelCamera and SetCameraToPlayer work with the new camera.
    _levelCamera = camera;
    camera.SetFollow(_playerTarget);
}

} // namespace LevelElements
