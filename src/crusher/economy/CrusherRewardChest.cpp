/*
 * Runs a chest from its appearance to its removal. It grows to full size, waits for the player's
 * snake, hands its reward to the currency popup, then shrinks and destroys itself. In the first
 * arena it also takes over guidance: the arrow to the next level gives way to the chest's own
 * arrow and is requested again at the end.
 */
#include "crusher/economy/CrusherRewardChest.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/arrows/ObjectiveArrows.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/level/PlayerTrigger.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "ui/popups/DoubleCurrencyPopup.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

constexpr std::string_view ChestOpenTrigger = "Open";
constexpr float ShowSeconds = 0.8f;

} // namespace

void CrusherRewardChest::Describe(Fields& fields) {
    fields("collisionHandler", _collisionHandler)("gemsAmount", _gemsAmount)("tutorialArrow", _tutorialArrow);
    fields("blob", _blob)("animator", _animator)("delayScale", _delayScale)("scaleTime", _scaleTime);
}

void CrusherRewardChest::Initialize(int reward) {
    _reward = reward;
    _gemsAmount->SetText(std::to_string(reward));
}

void CrusherRewardChest::OnCreate() {
    _shouldShowArrow = Resolve<CrusherLevelsMangerService>().CurrentLevelIndex() == 0;
    // Set when a chest appears, not when it is opened; from then on ArrowToNextLevel may show.
    TinyPlayerData::SetIsFirstCrusherChestOpened(true);
    _tutorialArrow->SetActive(false);
    // The scale set in the template is the goal, and the growth starts from zero.
    _showTween = Tweens::Scale(Host(), Host().LocalScale(), ShowSeconds);
    _showTween.From(Vector3::Zero).SetEase(Ease::InSine).OnComplete([this] { OnShown(); });
}

void CrusherRewardChest::OnEnable() {
    _collisionHandler->OnEnterTrigger.Add(this, &CrusherRewardChest::OnContact_Handler);
    // Stay events matter as well: a snake refused because the popup was busy gets another try
    // without having to leave and return.
    _collisionHandler->OnStayTrigger.Add(this, &CrusherRewardChest::OnContact_Handler);
}

void CrusherRewardChest::OnDisable() {
    _collisionHandler->OnEnterTrigger.Remove(this);
    _collisionHandler->OnStayTrigger.Remove(this);
}

void CrusherRewardChest::OnShown() {
    _blob->SetActive(!_shouldShowArrow);
    if (_shouldShowArrow) {
        _tutorialArrow->SetActive(true);
        ArrowMediator::Dismiss<ArrowToNextLevel>();
    }
}

void CrusherRewardChest::OnContact_Handler(Collider& other) {
    // Contacts go on arriving while the opened chest shrinks, so the flag is what keeps the reward
    // from being given twice.
    if (_isOpened || !FindCrusherPlayer(other)) {
        return;
    }
    ScreenService& screens = Resolve<ScreenService>();
    Ref popup = dynamic_cast<UI::DoubleCurrencyPopup*>(screens.GetPopup(UI::UIPopupType::DOUBLE_CURRENCY));
    // The popup holds one reward at a time, so this chest waits until that of another has been paid.
    if (popup->IsVisible()) {
        return;
    }
    _isOpened = true;
    // The snake may arrive while the chest is still growing. Ending the growth first keeps it from
    // competing with the shrinking, and the arrow is switched off afterwards because OnShown can
    // switch it on.
    _showTween.Complete();
    _tutorialArrow->SetActive(false);
    // The reward goes in before the popup is shown.
    popup->Initialize(_reward);
    screens.ShowPopup(UI::UIPopupType::DOUBLE_CURRENCY);
    _animator->SetTrigger(ChestOpenTrigger);
    StartCoroutine(Coroutine_Shrink());
}

Routine CrusherRewardChest::Coroutine_Shrink() {
    co_await WaitSeconds(_delayScale);
    const Vector3 scale = Host().LocalScale();
    // A _scaleTime of 0 skips the loop, so there is no division by zero and the chest goes at
    // once.
    for (float time = 0.0f; time < _scaleTime;) {
        time += Time::DeltaTime();
        Host().SetLocalScale(Lerp(scale, Vector3::Zero, time / _scaleTime));
        co_await EndOfFrame();
    }
    // OnShown dismissed this arrow, and the point may have been shown long since, so no state
    // change would bring it back.
    if (_shouldShowArrow && CrusherLevelController::Current()->NextLevelPoint()->IsShown()) {
        ArrowMediator::Request<ArrowToNextLevel>();
    }
    Destroy(Host());
}

} // namespace Crusher
