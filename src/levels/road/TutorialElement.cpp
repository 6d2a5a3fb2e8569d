/*
 * Reports a player's entry to and exit from a stretch of road as the start and finish of a
 * tutorial step. OnCreate registers the element with the tutorial service, and the trigger
 * handlers raise the events for colliders in which FindPlayer finds a player. After the first such
 * exit the element stops listening, until it is enabled anew.
 */
#include "levels/road/TutorialElement.h"

#include "engine/assets/Fields.h"
#include "framework/gameplay/TutorialService.h"
#include "framework/helpers/CollisionHandler.h"
#include "framework/hub/ServicesHubBase.h"
#include "levels/level/PlayerContact.h"

using namespace Engine;

namespace LevelElements {

void TutorialElement::Describe(Fields& fields) {
    fields("step", _step)("type", _type)("collisionHandler", _collisionHandler);
}

void TutorialElement::OnCreate() {
    Infrastructure::Resolve<Infrastructure::TutorialService>().RegisterTutorialElement(*this);
}

void TutorialElement::OnEnable() {
    _collisionHandler->OnEnterTrigger.Add(this, &TutorialElement::OnEnterTrigger_Handler);
    _collisionHandler->OnExitTrigger.Add(this, &TutorialElement::OnExitTrigger_Handler);
}

void TutorialElement::OnDisable() {
    Unsubscribe();
}

void TutorialElement::OnEnterTrigger_Handler(Collider& other) {
    if (FindPlayer(other)) {
        OnStepStarted.Raise();
    }
}

void TutorialElement::OnExitTrigger_Handler(Collider& other) {
    if (FindPlayer(other)) {
        // Done before the event is raised, so that listeners run when the element no longer hears
        // its trigger.
        Unsubscribe();
        OnStepFinished.Raise();
    }
}

void TutorialElement::Unsubscribe() {
    _collisionHandler->OnEnterTrigger.Remove(this);
    _collisionHandler->OnExitTrigger.Remove(this);
}

} // namespace LevelElements
