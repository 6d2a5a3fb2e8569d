/*
 * Shows a building's spawn count as text and its waiting time as a radial or linear fill,
 * whichever the image is set to. Bind must come before SetState, which reads the building's type;
 * Update merely waits until a building is bound.
 */
#include "crusher/hud/ProgressLabel.h"

#include "crusher/spawners/CrusherEnemySpawnBuilding.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

using namespace Engine;

namespace Crusher {

void ProgressLabel::Describe(Fields& fields) {
    fields("typeColors", _typeColors)("image", _image)("text", _text);
}

void ProgressLabel::Bind(CrusherEnemySpawnBuilding& building) {
    _building = building;
}

void ProgressLabel::SetState(int spawned, int max) {
    // Indexed by the enemy type, so a type without a colour makes at() throw.
    const std::string& color = _typeColors.at(static_cast<std::size_t>(_building->EnemyType));
    _text->SetText(fmt::format("{}/<color={}>{}</color>", spawned, color, max));
}

void ProgressLabel::StartTimer(float spawnDelay) {
    _lastTimeSpawn = Time::Now();
    _spawnDelay = spawnDelay;
}

void ProgressLabel::Update() {
    if (_building) {
        const auto waited = static_cast<float>(Time::Now() - _lastTimeSpawn);
        // One second into a delay of 4 the fill is 0.25. A building without free places shows a
        // full image, whatever the timer says.
        _image->SetFillAmount(_building->HaveFreePlaces() ? Math::InverseLerp(0.0f, _spawnDelay, waited) : 1.0f);
    }
}

} // namespace Crusher
