/*
 * Ties one mission to its widgets: the icon and description are written once, while each progress
 * event rewrites the counter and the state. Construct must have supplied the mission before
 * Initialize, which dereferences it.
 */
#include "ui/missions/MissionLabel.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SwapStateButton.h"

using namespace Engine;

namespace UI {

void MissionLabelDataBase::Describe(Fields& fields) {
    fields("icon", Icon)("objectiveText", ObjectiveText);
}

void MissionLabel::Describe(Fields& fields) {
    fields("missionIcon", _missionIcon)("missionDescription", _missionDescription);
    fields("missionProgress", _missionProgress)("states", _states);
}

void MissionLabel::Construct(std::unique_ptr<EatAllEnemiesMission> mission, const MissionLabelDataBase& data) {
    _mission = std::move(mission);
    _data = data;
}

void MissionLabel::Initialize() {
    // The exchange sets the flag and tests its old value in one step, so a repeated call cannot
    // subscribe twice.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _missionIcon->SetSprite(_data.Icon);
    _missionDescription->SetText(_data.ObjectiveText);
    // The starting progress is drawn by hand, because the event only brings later changes.
    ShowProgress(_mission->GetProgressText());
    _mission->Initialize();
    _mission->OnProgressChanged.Add(this, &MissionLabel::ShowProgress);
}

void MissionLabel::Dispose() {
    if (std::exchange(_isInitialized, false)) {
        _mission->OnProgressChanged.Remove(this);
        _mission->Dispose();
    }
}

void MissionLabel::ShowProgress(const std::string& text) {
    _states->SetState(!_mission->IsCompleted());
    _missionProgress->SetText(text);
}

} // namespace UI
