/*
 * Tests the load before searching for food, so an overweight player keeps the mouth shut whatever
 * lies in front of the head.
 */
#include "crusher/snake/CrusherSnakeTriggers.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "engine/assets/Fields.h"

namespace Snake {

void CrusherSnakeFoodTrigger::Describe(Engine::Fields& fields) {
    SnakeFoodTrigger::Describe(fields);
    fields("head", _head);
}

bool CrusherSnakeFoodTrigger::ShouldOpenMouth() const {
    return !Configs::CrusherUpgradesConfig::IsOverweight() && IsFoodInside(_head->Forward(), _head->Rotation());
}

} // namespace Snake
