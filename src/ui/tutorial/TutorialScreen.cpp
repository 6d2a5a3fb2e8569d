/*
 * Slides one of two plates in for a tutorial step and back out when the step ends. Being shown
 * registers the screen with TutorialService, whose steps then arrive through ShowTutorialStep and
 * HideCurrent. Both go through Slide, which keeps a single tween, so a new movement ends the one
 * before it.
 */
#include "ui/tutorial/TutorialScreen.h"

#include "engine/assets/Fields.h"
#include "framework/data/GameEnums.h"
#include "framework/gameplay/TutorialService.h"
#include "framework/hub/ServicesHubBase.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void TutorialScreen::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("snakePlane", _snakePlane)("blobPlane", _blobPlane);
    fields("startAnimationRoot", _startAnimationRoot)("endAnimationRoot", _endAnimationRoot);
    fields("animationDuration", _animationDuration)("ease", _ease);
}

void TutorialScreen::OnShow() {
    Resolve<TutorialService>().RegisterTutorialScreen(*this);
}

void TutorialScreen::ShowTutorialStep(TutorialType type) {
    if (type != TutorialType::Blob && type != TutorialType::Snake) {
        throw std::out_of_range("type: Wrong tutorial type provided");
    }
    ShowPlane(type == TutorialType::Blob ? *_blobPlane : *_snakePlane);
}

void TutorialScreen::ShowPlane(GameObject& plane) {
    Slide(plane, *_startAnimationRoot, *_endAnimationRoot);
    // Activated after Slide: ending an unfinished hide of this same plate may run its callback,
    // which would otherwise switch the plate off again.
    plane.SetActive(true);
    _currentActivePlane = plane;
    _isCurrentTutorialStepActive = true;
}

void TutorialScreen::HideCurrent() {
    // A step can finish without having started. Sliding its plate out again would flash it across the screen.
    if (!std::exchange(_isCurrentTutorialStepActive, false)) {
        return;
    }
    // The callback holds its own copy of the plate reference, so it switches off the one that slid
    // out even if another has become current.
    Slide(*_currentActivePlane, *_endAnimationRoot, *_startAnimationRoot).OnComplete([plane = _currentActivePlane] {
        plane->SetActive(false);
    });
}

Tween TutorialScreen::Slide(GameObject& plane, const GameObject& from, const GameObject& to) {
    _planeAnimationTween.Kill(true);
    _planeAnimationTween =
        Tweens::LocalMove(plane, to.LocalPosition(), _animationDuration).From(from.LocalPosition()).SetEase(_ease);
    return _planeAnimationTween;
}

} // namespace UI
