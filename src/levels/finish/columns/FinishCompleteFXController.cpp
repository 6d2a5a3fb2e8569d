/*
 * Puts the confetti under a given parent, turns its side effects by the parent's heading and
 * restarts the two main bursts.
 */
#include "levels/finish/columns/FinishCompleteFXController.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"

using namespace Engine;

namespace LevelElements {

void FinishCompleteFXController::Describe(Fields& fields) {
    fields("mainLeft", _mainLeft)("mainRight", _mainRight)("left", _left)("right", _right);
}

void FinishCompleteFXController::ActivateOn(GameObject& parent) {
    const Quaternion turn = Quaternion::FromToRotation(Vector3::Forward, parent.Forward());
    Host().SetParent(&parent, false);
    for (GameObject* side : {&_left->Host(), &_right->Host()}) {
        side->SetRotation(side->Rotation() * turn);
    }
    Host().SetActive(true);
    for (ParticleSystem* burst : {&*_mainLeft, &*_mainRight}) {
        // Stopped before it is played, so that a burst still running starts over.
        burst->Stop();
        burst->Play();
    }
}

} // namespace LevelElements
