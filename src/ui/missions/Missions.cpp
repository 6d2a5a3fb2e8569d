/*
 * Turns the arena's status into a mission's progress text, and passes each status update on as a
 * progress event.
 */
#include "ui/missions/Missions.h"

#include "crusher/status/CrusherLevelStatus.h"

#include <fmt/core.h>

using Crusher::CrusherLevelStatus;

namespace UI {

void EatAllEnemiesMission::Initialize() {
    // The event is static, so whatever raises it, this mission reads its own _status again.
    CrusherLevelStatus::OnStatusUpdated.Add(this, &EatAllEnemiesMission::RaiseOnProgressChangedEvent);
}

void EatAllEnemiesMission::Dispose() {
    CrusherLevelStatus::OnStatusUpdated.Remove(this);
}

bool EatAllEnemiesMission::IsCompleted() const {
    return _status.IsEverythingEaten();
}

std::string EatAllEnemiesMission::GetProgressText() const {
    return fmt::format("{}/<color=#ed5557>{}</color>", _status.EatenCount(), _status.MaxEnemyCount);
}

} // namespace UI
