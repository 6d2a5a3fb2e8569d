/*
 * Controls how a preview snake looks: the blend and outline of its materials, its skin textures
 * and its hat. InitValue sets the blend at once, while SetValue and SetOutLineWidth move there
 * through tweens. The object turns itself off on creation and is reached through Instance.
 */
#include "snake/view/SnakePreviewController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/Extensions.h"
#include "ui/store/ShopItemConfig.h"

using namespace Engine;

namespace Snake {

namespace {

// These are indices into the body renderer's materials, so they must follow the order of the
// materials there.
constexpr int HeadSlot = 1;
constexpr int BodySlot = 3;
constexpr const char* Blend = "_Blend";
constexpr const char* OutlineWidth = "_OutlineWidth";
constexpr float BlendSeconds = 1.0f;
constexpr float OutlineSeconds = 0.1f;

Tween TweenProperty(GameObject& owner, const MaterialPtr& material, const char* name, float to, float seconds) {
    // The lambdas share ownership of the material but keep only the pointer to the name, which
    // must outlive the tween; the constants above do.
    const auto get = [material, name] { return material->GetFloat(name); };
    const auto set = [material, name](float value) { material->SetFloat(name, value); };
    return Tweens::Float(&owner, get, set, to, seconds).SetLink(owner);
}

} // namespace

void SnakePreviewController::Describe(Fields& fields) {
    fields("snakeAnimator", _snakeAnimator)("headMountPoint", _headMountPoint)("snakeBody", _snakeBody);
}

void SnakePreviewController::OnCreate() {
    Instance = this;
    Host().SetActive(false);
}

void SnakePreviewController::InitValue(float value) {
    for (const MaterialPtr& material : _snakeBody->MaterialInstances()) {
        material->SetFloat(Blend, value);
    }
}

void SnakePreviewController::SetValue(float value, const Action& onComplete,
                                      const std::function<void(float)>& onUpdate) {
    for (const MaterialPtr& material : _snakeBody->MaterialInstances()) {
        // Each material has its own tween with its own callbacks, so a body with four materials
        // completes four times.
        const Tween tween = TweenProperty(Host(), material, Blend, value, BlendSeconds).OnComplete(onComplete);
        if (onUpdate) {
            // Passes on the blend value read back from the material, not the share of time
            // elapsed.
            tween.OnUpdate([material, onUpdate] { onUpdate(material->GetFloat(Blend)); });
        }
    }
}

void SnakePreviewController::SetOutLineWidth(float width) {
    for (const MaterialPtr& material : _snakeBody->MaterialInstances()) {
        TweenProperty(Host(), material, OutlineWidth, width, OutlineSeconds);
    }
}

void SnakePreviewController::SetSkinTexture(const UI::ShopSkinItemConfig* skin) {
    // A missing skin or material leaves that slot with the texture it had.
    if (skin && skin->HeadMaterial) {
        // Only the texture is taken over, so the blend and outline values of the preview's own
        // material survive a change of skin.
        _snakeBody->MaterialInstance(HeadSlot)->SetMainTexture(skin->HeadMaterial->MainTexture());
    }
    if (skin && skin->SnakeMaterial) {
        _snakeBody->MaterialInstance(BodySlot)->SetMainTexture(skin->SnakeMaterial->MainTexture());
    }
}

void SnakePreviewController::CreateHat(const PrefabPtr& hat) {
    // Clearing first keeps hats from piling up on the mount point.
    ClearHats();
    // The hat's children join the preview's layer, whatever layer the prefab gave them.
    for (GameObject* part : Instantiate(hat, _headMountPoint).Children()) {
        part->SetLayer(Host().Layer());
    }
}

void SnakePreviewController::ClearHats() {
    if (_headMountPoint) {
        Infrastructure::TransformEx::Clear(*_headMountPoint);
    }
}

} // namespace Snake
