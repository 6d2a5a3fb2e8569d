/*
 * Shows one shop item and lets the player buy it, put it on or take it off. Init binds the config,
 * and RefreshView works out the three views from ownership in ShopController and the selected
 * names in TinyPlayerData. OnPicked is shared by all the views, so one pick refreshes each enabled
 * view, which is how the item worn before loses its mark.
 */
#include "ui/shop/UIShopItemView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/gameplay/PlayerService.h"
#include "framework/hub/ServicesHubBase.h"
#include "snake/player/SnakePlayer.h"
#include "snake/player/SnakePlayerController.h"
#include "snake/view/SnakeView.h"
#include "ui/store/ShopController.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr float BlinkSeconds = 0.1f;

/// Null when a roulette is cut short by the end of the scene.
Snake::SnakePlayerController* SnakeToDress() {
    // The unloading check comes first, so that no service is resolved while the scene is being
    // taken down.
    const Snake::SnakePlayer* player = Scenes::IsUnloading() ? nullptr : Resolve<PlayerService>().Player();
    return player ? player->SnakeController() : nullptr;
}

void WearSkin(const ShopSkinItemConfig& skin) {
    // Saved before the snake is looked for, so the choice holds even when there is none to dress.
    TinyPlayerData::SetSelectedSkinName(skin.Name());
    if (Snake::SnakePlayerController* snake = SnakeToDress()) {
        snake->SetMaterial(skin.HeadMaterial, skin.SnakeMaterial);
        snake->View().RefreshCounterColor(skin.Name());
    }
}

/// Null for none.
void WearHat(const ShopHatItemConfig* hat) {
    TinyPlayerData::SetSelectedHatName(hat ? hat->Name() : "");
    if (Snake::SnakePlayerController* snake = SnakeToDress()) {
        hat ? snake->MountToHead(hat->Prefab) : snake->RemoveHat();
    }
}

} // namespace

void UIShopItemView::Describe(Fields& fields) {
    fields("activeView", _activeView)("lockedview", _lockedview)("selectionView", _selectionView);
    fields("lockIcon", _lockIcon)("icon", _icon)("highLight", _highLight)("normal", _normal);
    fields.Action("G_Pick", this, &UIShopItemView::G_Pick);
}

void UIShopItemView::OnEnable() {
    OnPicked.Add(this, [this](const ShopItemPtr&) { RefreshView(); });
}

void UIShopItemView::OnDisable() {
    OnPicked.Remove(this);
}

void UIShopItemView::Init(ShopItemPtr config) {
    _config = std::move(config);
    if (!_config) {
        // Ends here because the steps below read through the config.
        Log::Error("Provided shop config ({}) is null.", Host().Name());
        Host().SetActive(false);
        return;
    }
    Host().SetName(_config->Name());
    _icon->SetSprite(_config->Icon);
    _lockIcon->SetColor(_normal);
    RefreshView();
}

void UIShopItemView::RefreshView() {
    const bool isOwned = IsPurchased();
    _activeView->SetActive(isOwned);
    _lockedview->SetActive(!isOwned);
    _selectionView->SetActive(isOwned && IsWorn());
}

bool UIShopItemView::IsPurchased() const {
    return ShopController::Instance->IsPurchased(_config);
}

bool UIShopItemView::IsWorn() const {
    // The name is compared with both selections, so a skin and a hat must not share one.
    return _config->Name() == TinyPlayerData::SelectedHatName() ||
           _config->Name() == TinyPlayerData::SelectedSkinName();
}

void UIShopItemView::G_Pick() {
    if (!IsPurchased()) {
        return;
    }
    if (const auto* skin = dynamic_cast<const ShopSkinItemConfig*>(_config.get())) {
        WearSkin(*skin);
    } else {
        // Picking the worn hat again passes null, which takes it off. A skin has no such case and
        // is just put on again.
        WearHat(IsWorn() ? nullptr : dynamic_cast<const ShopHatItemConfig*>(_config.get()));
    }
    // Raised last, since the listeners read the selection saved above.
    OnPicked.Raise(_config);
}

void UIShopItemView::Purchase() {
    // Has to come before G_Pick, which turns unowned items away. Passing false keeps the gift
    // progress, unless this was the last gift still unowned.
    ShopController::Instance->Purchase(_config, false);
    G_Pick();
}

void UIShopItemView::BlinkLockIcon() {
    // Two tints of 0.1 s make a blink of 0.2 s, which ends within the roulette's 0.3 s step.
    Tweens::MakeSequence(this)
        .Append(Tweens::Tint(*_lockIcon, _highLight, BlinkSeconds))
        .Append(Tweens::Tint(*_lockIcon, _normal, BlinkSeconds));
}

} // namespace UI
