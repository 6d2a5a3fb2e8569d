/*
 * Shows an arithmetic gate's sign and number as text, and applies the gate to a snake's level on
 * request. Both values come from the ScaleTrigger on the same object, to which Execute also leaves
 * the change of level.
 */
#include "levels/road/TriggersSequence.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "levels/common/DisableWithScale.h"
#include "snake/level/ScaleTrigger.h"

using namespace Engine;

namespace LevelElements {

namespace {

std::string SignOf(Snake::TriggerType type) {
    switch (type) {
    case Snake::TriggerType::Add:
        return "+";
    case Snake::TriggerType::Subtract:
        return "-";
    case Snake::TriggerType::Multiply:
        return "×";
    case Snake::TriggerType::Divide:
        return "÷";
    default:
        // OnCreate builds its text through here, so a gate of another type fails as it is created.
        throw std::out_of_range("a gate of type " + EnumName(type) + " has no sign");
    }
}

} // namespace

void TriggersSequence::Describe(Fields& fields) {
    fields("collider", _collider)("levelText", _levelText)("disableWithScale", _disableWithScale);
}

void TriggersSequence::OnCreate() {
    _scaleTrigger = Host().RequireComponent<Snake::ScaleTrigger>();
    // A component on the gate's own object wins over the one set in the fields. With neither,
    // Execute just disables the collider.
    if (auto* own = Host().GetComponent<DisableWithScale>()) {
        _disableWithScale = own;
    }
    // Multiply with a number of 2 reads "×2".
    _levelText->SetText(SignOf(_scaleTrigger->Type()) + std::to_string(_scaleTrigger->LevelToAdd()));
}

bool TriggersSequence::IsNegateEffect() const {
    return _scaleTrigger->IsNegateGates();
}

void TriggersSequence::Execute(Snake::SnakeLevel& level) {
    // The trigger must be given the level before it is executed.
    _scaleTrigger->Init(level);
    _scaleTrigger->Execute(false, false);
    _collider->SetEnabled(false);
    if (_disableWithScale) {
        _disableWithScale->StartScale();
    }
}

} // namespace LevelElements
