#pragma once

#include "engine/tween/Tween.h"
#include "ui/core/UIPanel.h"
#include "ui/tutorial/ITutorialScreen.h"

namespace UI {

/// A panel that slides a plate in for each step of the runner's tutorial. The one shown last gets the steps.
class TutorialScreen : public UIPanel, public ITutorialScreen {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowTutorialStep(Infrastructure::TutorialType type) override;
    void HideCurrent() override;
    bool IsCurrentTutorialStepActive() const override { return _isCurrentTutorialStepActive; }

protected:
    void OnShow() override;

private:
    void ShowPlane(Engine::GameObject& plane);
    Engine::Tween Slide(Engine::GameObject& plane, const Engine::GameObject& from, const Engine::GameObject& to);

    Engine::Ref<Engine::GameObject> _snakePlane;
    Engine::Ref<Engine::GameObject> _blobPlane;
    Engine::Ref<Engine::GameObject> _startAnimationRoot;
    Engine::Ref<Engine::GameObject> _endAnimationRoot;
    float _animationDuration = 0.0f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    Engine::Tween _planeAnimationTween;
    Engine::Ref<Engine::GameObject> _currentActivePlane;
    bool _isCurrentTutorialStepActive = false;
};

} // namespace UI
