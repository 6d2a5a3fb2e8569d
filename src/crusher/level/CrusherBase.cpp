/*
 * Offers an interstitial when the player's snake passes the gate on its way home. The trigger
 * reports entry from either side, so the snake's heading decides whether it is coming or leaving.
 */
#include "crusher/level/CrusherBase.h"

#include "crusher/level/PlayerTrigger.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "engine/assets/Fields.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/helpers/Constants.h"
#include "snake/model/SnakeModel.h"

using namespace Engine;

namespace Crusher {

void CrusherBase::Describe(Fields& fields) {
    fields("returnToBaseInterTrigger", _returnToBaseInterTrigger);
}

void CrusherBase::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled gate does not react and enabling it
    // again does not subscribe twice.
    _returnToBaseInterTrigger->OnEnterTrigger.Add(this, &CrusherBase::OnEnterTrigger_Handler);
}

void CrusherBase::OnDisable() {
    _returnToBaseInterTrigger->OnEnterTrigger.Remove(this);
}

void CrusherBase::OnEnterTrigger_Handler(Collider& other) {
    const Snake::CrusherSnakePlayer* player = FindCrusherPlayer(other);
    if (player && IsEnterBase(player->SnakeController().Model().Direction())) {
        OfferInterstitial(Constants::Placements::Inter::META_BASE_COMEBACK);
    }
}

bool CrusherBase::IsEnterBase(Vector3 direction) const {
    // The gate faces outwards. With a forward of (0, 0, 1), a snake heading (0, 0, -1) gives -1
    // and is entering, while (0, 0, 1) gives 1 and is leaving. Moving exactly along the gate gives
    // 0 and counts as entering.
    return Dot(direction, _returnToBaseInterTrigger->Host().Forward()) <= 0.0f;
}

} // namespace Crusher
