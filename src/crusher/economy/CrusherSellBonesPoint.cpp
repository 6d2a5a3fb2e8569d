/*
 * Sells the carried bones step by step while the player's snake stands in the zone. Entering
 * starts Coroutine_Sell, which moves currency, adds to _moneyBySell and has bones thrown for show;
 * the flying bones have no effect on the amounts. Either the end of the sale or the snake's
 * departure closes the mouths and shows the sum earned.
 */
#include "crusher/economy/CrusherSellBonesPoint.h"

#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/snake/CrusherSnakeSatellite.h"
#include "crusher/snake/CrusherSnakeTriggers.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/feedback/VfxService.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "levels/visuals/Vfx.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

constexpr int MaxSellSteps = 12;
constexpr float BoneJumpHeight = 3.0f;
constexpr float BoneJumpSeconds = 1.0f;

/// Throws `object` onto its parent's origin.
Tween JumpHome(GameObject& object) {
    const auto place = [&object, start = object.LocalPosition()](float t) {
        // A parabola that is 0 at both ends and peaks at t = 0.5, where 4 * 3 * 0.5 * 0.5 = 3, the
        // jump height.
        const float height = 4.0f * BoneJumpHeight * t * (1.0f - t);
        object.SetLocalPosition(Lerp(start, Vector3::Zero, t) + Vector3::Up * height);
    };
    // The tween runs from 0 to 1, so the value handed to place is the progress itself.
    const auto zero = [] { return 0.0f; };
    return Tweens::Float(&object, zero, place, 1.0f, BoneJumpSeconds).SetEase(Ease::Linear);
}

} // namespace

void SellPointSettings::Describe(Fields& fields) {
    fields("sellDelay", SellDelay)("numSatellitesSpawn", NumSatellitesSpawn);
    fields("followDistanceMultiplier", FollowDistanceMultiplier);
}

void CrusherSellBonesPoint::Describe(Fields& fields) {
    fields("settings", _settings)("boneTarget", _boneTarget)("boneFXTarget", _boneFXTarget);
    fields("boneExample", _boneExample)("bonePrice", _bonePrice);
}

void CrusherSellBonesPoint::OnPlayerEnter(Snake::CrusherSnakePlayer& player) {
    _player = player;
    // Ends any earlier sale, so that two never run side by side.
    StopAllCoroutines();
    StartCoroutine(Coroutine_Sell());
    // Counts visits, not bones; a visit with nothing to sell counts too.
    TinyPlayerData::SetBonesSoldCount(Math::SaturatingAdd(TinyPlayerData::BonesSoldCount(), 1));
}

void CrusherSellBonesPoint::OnPlayerExit() {
    // The sale stops before the label is made, so nothing more can be added to the sum shown.
    StopAllCoroutines();
    SpawnResultLabel();
    // A sale that runs out of bones leaves the formation scaled; it returns to normal only here.
    SetFollowDistance(1.0f);
    OfferInterstitial(Constants::Placements::Inter::META_SELL_LEAVE);
}

Routine CrusherSellBonesPoint::Coroutine_Sell() {
    const int bones = TinyPlayerData::GetBones();
    if (bones <= 0) {
        co_return;
    }
    TriggerMouth(true);
    SetFollowDistance(_settings->FollowDistanceMultiplier);
    // Rounds up, so the bones held at the start need at most 12 steps: 12 bones go one at a time,
    // while 13 go in twos, six pairs and a single one.
    const int perStep = (bones - 1) / MaxSellSteps + 1;
    _moneyBySell = 0;
    _sellIteration = 0;
    // Both conditions are tested again after each wait, since the snake may be gone and the number
    // of bones may have changed.
    while (_player.IsAlive() && TinyPlayerData::GetBones() > 0) {
        const int sold = std::min(TinyPlayerData::GetBones(), perStep);
        const int earned = Math::SaturatingMultiply(sold, _bonePrice);
        // Each step pays in full before the wait, so a snake that leaves midway keeps its unsold
        // bones and the coins earned so far.
        TinyPlayerData::AddCurrency(CurrencyType::Bones, -sold);
        TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, earned);
        _moneyBySell = Math::SaturatingAdd(_moneyBySell, earned);
        SpawnBones();
        co_await WaitSeconds(_settings->SellDelay);
    }
    // Closing the mouths needs the player, so a vanished snake gets no label.
    if (_player.IsAlive()) {
        SpawnResultLabel();
    }
}

void CrusherSellBonesPoint::TriggerMouth(bool isOpen) {
    const auto trigger = [isOpen](Snake::CrusherSnakeTriggers& triggers) {
        triggers.IsSelling = isOpen;
        triggers.OnFoodInsideArea_Handler(isOpen);
    };
    trigger(_player->SnakeController().Triggers());
    for (const Snake::CrusherSnakeSatellite* satellite : _player->Satellites()) {
        trigger(satellite->SnakeController().Triggers());
    }
}

void CrusherSellBonesPoint::SetFollowDistance(float multiplier) {
    for (const Snake::CrusherSnakeSatellite* satellite : _player->Satellites()) {
        satellite->SnakeController().SetFollowDistanceMultiplier(multiplier);
    }
}

void CrusherSellBonesPoint::SpawnResultLabel() {
    TriggerMouth(false);
    if (_moneyBySell > 0) {
        // Emptying the sum here keeps OnPlayerExit from showing it again after a completed sale.
        _player->SpawnMoneyLabel(std::exchange(_moneyBySell, 0));
    }
}

void CrusherSellBonesPoint::SpawnBones() {
    SpawnBone(_player->Host().Position());
    // Successive steps take turns through the satellites.
    const auto& satellites = _player->Satellites();
    const int count = static_cast<int>(satellites.size());
    // Without satellites this is 0, so the loop never reaches the division by count.
    const int throwers = std::min(_settings->NumSatellitesSpawn, count);
    for (int i = 0; i < throwers; ++i) {
        // With 5 satellites and 2 throwers, the steps use 0 and 1, then 2 and 3, then 4 and 0.
        SpawnBone(satellites[(throwers * _sellIteration + i) % count]->Host().Position());
    }
    ++_sellIteration;
}

void CrusherSellBonesPoint::SpawnBone(Vector3 position) {
    GameObject& bone = Instantiate(_boneExample, _boneTarget);
    // Must come before JumpHome, which takes the current position as the start of the flight.
    bone.SetPosition(position);
    JumpHome(bone).SetId(this).OnComplete([this, &bone] {
        Resolve<VfxService>().SpawnEffectToPosition(Constants::Effects::SELL_BONE, _boneFXTarget->Position()).Play();
        Destroy(bone);
    });
}

} // namespace Crusher
