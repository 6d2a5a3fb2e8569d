/*
 * Finds the snake's object once, at awake or from the first spawn after it, then hides the hint
 * when that object comes near enough.
 */
#include "ui/tutorial/WaypointTutorialLabel.h"

#include "crusher/services/CrusherPlayerService.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "engine/assets/Fields.h"
#include "framework/hub/ServicesHubBase.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void WaypointTutorialLabel::Describe(Fields& fields) {
    TutorialLabel::Describe(fields);
    fields("minDistance", _minDistance);
}

void WaypointTutorialLabel::OnAwake() {
    TutorialLabel::OnAwake();
    CrusherPlayerService& playerService = Resolve<CrusherPlayerService>();
    if (playerService.Player()) {
        _player = playerService.Player()->Host();
    } else {
        playerService.OnPlayerSpawned.Add(this, &WaypointTutorialLabel::OnPlayerSpawned_Handler);
    }
}

void WaypointTutorialLabel::OnUpdate() {
    // With no snake yet the hint stays up. The comparison is strict, so a _minDistance of 0 never
    // hides it.
    if (_player && Distance(_player->Position(), Host().Position()) < _minDistance) {
        Hide();
    }
}

void WaypointTutorialLabel::OnPlayerSpawned_Handler(Snake::CrusherSnakePlayer& player) {
    // One spawn is enough; later snakes do not replace the target.
    Resolve<CrusherPlayerService>().OnPlayerSpawned.Remove(this);
    _player = player.Host();
}

} // namespace UI
