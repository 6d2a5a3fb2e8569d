/*
 * Puts a hat on the road if the shop offers one, and mounts it on the snake's head when the player
 * touches it. OnStart asks the shop for the hat and sets up its model; the trigger handler then
 * hands it over once, records it with the shop and empties the container. OnEnable subscribes
 * without knowing whether there is a hat, so OnStart unsubscribes if there is none.
 */
#include "levels/road/HatPromoObject.h"

#include "engine/assets/Fields.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Extensions.h"
#include "snake/head/SnakeHead.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "snake/view/SnakeView.h"
#include "ui/store/ShopController.h"
#include "ui/store/ShopItemConfig.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr float EquipEffectHeight = 0.25f;
constexpr float EquipEffectSeconds = 1.0f;

} // namespace

void HatPromoObject::Describe(Fields& fields) {
    fields("scaleMultiplier", _scaleMultiplier)("fx", _fx)("equipHatFX", _equipHatFX)("hatContainer", _hatContainer);
}

void HatPromoObject::OnCreate() {
    _collisionHandler = Host().RequireComponent<Infrastructure::CollisionHandler>();
    // Drops an earlier pick, so that it does not linger if this hat is left lying.
    UI::ShopController::SetPickedHatItem(nullptr);
}

void HatPromoObject::OnEnable() {
    _collisionHandler->OnEnterTrigger.Add(this, &HatPromoObject::OnEnterTrigger_Handler);
}

void HatPromoObject::OnDisable() {
    _collisionHandler->OnEnterTrigger.Remove(this);
}

void HatPromoObject::OnStart() {
    Infrastructure::TransformEx::Clear(*_hatContainer);
    // The call also fills the current hat through its argument, and the trigger handler relies on
    // it later.
    const bool hasHat = UI::ShopController::Instance->GetActualHatConfig(_currentHat);
    _fx->SetActive(hasHat);
    if (!hasHat) {
        _collisionHandler->OnEnterTrigger.Remove(this);
        return;
    }
    UI::ShopController::SetIsHaveHatOnLevel(true);
    GameObject& hat = Instantiate(_currentHat->Prefab, _hatContainer);
    hat.SetLocalPosition(Vector3::Zero);
    hat.SetLocalScale(Vector3::Uniform(_scaleMultiplier));
}

void HatPromoObject::OnEnterTrigger_Handler(Collider& other) {
    auto* player = other.Host().GetComponent<Snake::SnakePlayer>();
    Snake::SnakePlayerController* controller = player ? player->SnakeController() : nullptr;
    if (!controller) {
        return;
    }
    // Unsubscribing first keeps the pick-up from happening again when the snake's collider enters
    // once more.
    _collisionHandler->OnEnterTrigger.Remove(this);
    UI::ShopController::SetPickedHatItem(_currentHat);
    _fx->SetActive(false);

    GameObject& head = controller->View().Head().Host();
    const Vector3 aboveHead = head.Position() + Vector3::Up * EquipEffectHeight;
    // The effect is a child of the head, so that it travels with the snake until it is destroyed a
    // second later.
    Destroy(Instantiate(_equipHatFX, aboveHead, Quaternion::Identity, &head), EquipEffectSeconds);
    controller->MountToHead(_currentHat->Prefab);
    Infrastructure::TransformEx::Clear(*_hatContainer);
}

} // namespace LevelElements
