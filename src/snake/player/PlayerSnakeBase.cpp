/*
 * Keeps the controllers of one snake in a list whose last entry is current, and forwards frame
 * calls to that entry and its events to the outside. Earlier entries stay in the list, because
 * later controllers go on using what they own.
 */
#include "snake/player/PlayerSnakeBase.h"

#include "framework/data/TinyPlayerData.h"
#include "snake/controller/SnakeControllerCore.h"
#include "ui/store/ShopController.h"

namespace Snake {

using namespace Engine;
using Infrastructure::TinyPlayerData;

namespace {

template <class Item>
std::shared_ptr<Item> FindItem(const std::string& name) {
    const UI::ShopController* shop = UI::ShopController::Instance;
    return shop && !name.empty() ? shop->Find<Item>(name) : nullptr;
}

} // namespace

// The level is that of the first controller, so StartController must have run: on an empty list
// at() throws.
SnakeLevel& PlayerSnakeBase::Level() const {
    return dynamic_cast<SnakeControllerCore&>(*_controllers.at(0)).Level();
}

// The controller is added before ListenToLevel, which works on the current one, and listened to
// before Init, so that a level set during Init is reported.
void PlayerSnakeBase::StartController(std::shared_ptr<ISnakeController> controller) {
    _controllers.push_back(controller);
    controller->OnSnakeDied.Add(this, &PlayerSnakeBase::OnSnakeDied_Handler);
    ListenToLevel();
    controller->Init();
}

// StopListening has to precede the push, or it would address the new controller. The new one is
// not listened to here; a caller that wants its levels calls ListenToLevel.
void PlayerSnakeBase::HandOver(std::shared_ptr<ISnakeController> controller) {
    StopListening();
    _controllers.push_back(controller);
    controller->Init();
}

void PlayerSnakeBase::ListenToLevel() {
    CurrentController()->OnSnakeLevelChanged.Add(this, &PlayerSnakeBase::OnSnakeLevelChanged_Handler);
}

void PlayerSnakeBase::StopListening() {
    CurrentController()->OnSnakeDied.Remove(this);
    CurrentController()->OnSnakeLevelChanged.Remove(this);
}

bool PlayerSnakeBase::WearSelectedHat(SnakeControllerCore& controller) {
    const auto hat = FindItem<UI::ShopHatItemConfig>(TinyPlayerData::SelectedHatName());
    if (hat) {
        controller.MountToHead(hat->Prefab);
    }
    return hat != nullptr;
}

bool PlayerSnakeBase::WearSelectedSkin(SnakeControllerCore& controller) {
    const auto skin = FindItem<UI::ShopSkinItemConfig>(TinyPlayerData::SelectedSkinName());
    if (skin) {
        controller.SetMaterial(skin->HeadMaterial, skin->SnakeMaterial);
    }
    return skin != nullptr;
}

void PlayerSnakeBase::Update() {
    if (ISnakeController* controller = CurrentController()) {
        controller->Update();
    }
}

void PlayerSnakeBase::LateUpdate() {
    if (ISnakeController* controller = CurrentController()) {
        controller->LateUpdate();
    }
}

void PlayerSnakeBase::OnDisable() {
    if (ISnakeController* controller = CurrentController()) {
        controller->OnSnakeDied.Remove(this);
        controller->Dispose();
    }
}

// Listeners are told before the component is destroyed.
void PlayerSnakeBase::OnSnakeDied_Handler() {
    OnPlayerDied.Raise();
    Destroy(*this);
}

} // namespace Snake
