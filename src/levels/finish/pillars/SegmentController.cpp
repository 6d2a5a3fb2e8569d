/*
 * Hands one colour and one number of hit points to a row of pillars and the road beneath them. The
 * row's state is not stored here but asked of the pillars when needed.
 */
#include "levels/finish/pillars/SegmentController.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "levels/finish/pillars/HighScoreMarkController.h"
#include "levels/finish/pillars/PillarController.h"

using namespace Engine;

namespace LevelElements {

namespace {

constexpr std::string_view RIMLIGHT_COLOR = "_Rimlightcolor";

} // namespace

void SegmentController::Describe(Fields& fields) {
    RoadController::Describe(fields);
    fields("pillars", _pillars)("highScoreMarkRoot", _highScoreMarkRoot)("effectRoots", _effectRoots);
}

void SegmentController::Initialize(int healthPoints, Color color) {
    // Comes first because a pillar's Initialize reads the fill from the material it has by then.
    SetColors(color);
    for (const Ref<PillarController>& pillar : _pillars) {
        pillar->Initialize(healthPoints);
    }
}

void SegmentController::SetColors(Color color) {
    // The first pillar's material serves as the pattern for the row, so there must be at least one
    // pillar.
    const MaterialPtr material = _pillars.at(0)->Material().Clone();
    material->SetColor(RIMLIGHT_COLOR, color);
    for (const Ref<PillarController>& pillar : _pillars) {
        pillar->SetMaterial(material->Clone());
    }
    SetColor(color);
}

HighScoreMarkController& SegmentController::SetHighScoreMark(const PrefabPtr& markPrefab) const {
    return Instantiate<HighScoreMarkController>(markPrefab, _highScoreMarkRoot);
}

bool SegmentController::IsBroken() const {
    return std::ranges::any_of(_pillars, [](const Ref<PillarController>& pillar) { return pillar->IsDestroyed(); });
}

} // namespace LevelElements
