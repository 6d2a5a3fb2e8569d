/*
 * Presents a won hat or skin and, on the wear button, selects it through the derived class's
 * Claim. Initialize stores the item and the completion callback before the show; both buttons end
 * in Hide, and OnHide runs the callback. The skin popup also switches the shared snake preview on
 * and off around its show.
 */
#include "ui/popups/WonItemPopups.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/data/TinyPlayerData.h"
#include "snake/view/SnakePreviewController.h"
#include "ui/rewards/Rewards.h"

using namespace Engine;
using namespace Infrastructure;
using Snake::SnakePreviewController;

namespace UI {

void WonItemPopup::OnCreate() {
    _wearButton->OnClick.Add(this, &WonItemPopup::WearButton_OnClick);
    _noThanksButton->OnClick.Add(this, [this] { Hide(); });
}

void WonItemPopup::OnShow() {
    PopupRewardBase::OnShow();
    _wearButton->SetInteractable(true);
}

void WonItemPopup::OnHide() {
    PopupRewardBase::OnHide();
    // Taken out of the member before it is called, so it runs at most once, and a callback that
    // initializes this popup again does not lose its new one.
    const Action onComplete = std::exchange(_onComplete, nullptr);
    // While scenes unload the callback is dropped, so that the teardown does not set off the next
    // step.
    if (onComplete && !Scenes::IsUnloading()) {
        onComplete();
    }
}

void WonItemPopup::WearButton_OnClick() {
    // Disabled first, so that a second tap cannot claim again; OnShow enables it for the next
    // item.
    _wearButton->SetInteractable(false);
    Claim();
    Hide();
}

void WonHatPopup::Describe(Fields& fields) {
    WonItemPopup::Describe(fields);
    fields("hatIcon", _hatIcon);
}

void WonHatPopup::Initialize(const HatReward& hatReward, Action onComplete) {
    _item = hatReward.HatConfig;
    _onComplete = std::move(onComplete);
    _hatIcon->SetSprite(hatReward.Icon);
}

void WonHatPopup::Claim() {
    TinyPlayerData::SetSelectedHatName(_item->Name());
}

void WonSkinPopup::Initialize(const ShopSkinPtr& skinItemConfig, Action onComplete) {
    _item = skinItemConfig;
    _onComplete = std::move(onComplete);
    SnakePreviewController::Instance->SetSkinTexture(skinItemConfig.get());
}

void WonSkinPopup::Claim() {
    TinyPlayerData::SetSelectedSkinName(_item->Name());
}

void WonSkinPopup::OnShow() {
    WonItemPopup::OnShow();
    SnakePreviewController& preview = *SnakePreviewController::Instance;
    preview.Host().SetActive(true);
    preview.InitValue(1.0f);
    preview.SetOutLineWidth(0.0f);
}

void WonSkinPopup::OnHide() {
    if (SnakePreviewController::Instance) {
        SnakePreviewController::Instance->Host().SetActive(false);
    }
    // The base comes last because it may run the completion callback. If that callback turned the
    // preview on again, switching it off afterwards would undo that.
    WonItemPopup::OnHide();
}

} // namespace UI
