/*
 * Sets the alpha of an obstacle's materials from how far it lies ahead of the main camera along z.
 * Update remaps that distance to an opacity, and ApplyOpacity writes it to the materials when it
 * differs enough from the last one written. OnCreate must fetch the config first, as Update reads
 * its distances without a null test.
 */
#include "levels/obstacles/TransparencyNearTheCameraController.h"

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/configs/CamerasConfig.h"
#include "framework/configs/GameConfig.h"
#include "framework/helpers/MathHelper.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr float ALPHA_TOLERANCE = 0.01f;
constexpr std::string_view ColorProperty = "_Color";

} // namespace

void TransparencyNearTheCameraController::Describe(Fields& fields) {
    fields("rendererToTransparent", _rendererToTransparent);
}

void TransparencyNearTheCameraController::OnCreate() {
    _camerasConfig = Infrastructure::Resolve<Infrastructure::ResourcesService>().GameConfig().CamerasConfig;
    // The current alpha is still 1 here, so the materials begin opaque.
    ApplyOpacity();
}

void TransparencyNearTheCameraController::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Configs::CamerasConfig& config = *_camerasConfig;
    const float ahead = Host().Position().z - camera->Host().Position().z;
    // Once the obstacle is further behind the camera than the far distance, its alpha stays as
    // last set. With a far distance of 10, an obstacle at z 5 is skipped when the camera has
    // passed z 15.
    if (ahead < -config.MaxAlphaDistance) {
        return;
    }
    const float alpha = Infrastructure::MathHelper::Remap(config.MinAlphaDistance, config.MaxAlphaDistance,
                                                          config.ObstaclesOpacityNearTheCamera, 1.0f, ahead);
    // Smaller changes are dropped to spare the material writes, so the alpha may rest up to 0.01
    // off its target.
    if (std::abs(alpha - _currentAlpha) > ALPHA_TOLERANCE) {
        _currentAlpha = alpha;
        ApplyOpacity();
    }
}

void TransparencyNearTheCameraController::ApplyOpacity() {
    for (const Ref<MeshRenderer>& renderer : _rendererToTransparent) {
        for (const MaterialPtr& material : renderer->MaterialInstances()) {
            material->SetColor(ColorProperty, material->GetColor(ColorProperty).WithAlpha(_currentAlpha));
        }
    }
}

} // namespace LevelElements
