/*
 * Runs one snake model at a time and passes its nodes to the scene object and the view. Init
 * starts the approach, whose completion calls the derived class, which swaps in the next model
 * through StartModel.
 */
#include "snake/finish/SnakePathController.h"

#include "engine/core/Time.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;

SnakePathController::SnakePathController(GameObject& snake, SnakeView& view,
                                         PrepareToFinishSnakeModel::ModelArguments approach)
    : _snake(snake), _view(view), _approach(std::move(approach)) {
    _approach.CompleteCallback = [this] { OnPrepareCompeted_Handler(); };
}

void SnakePathController::Init() {
    _model = Make<PrepareToFinishSnakeModel>(_approach);
    _model->Initialize();
    _isActive = true;
}

void SnakePathController::Update() {
    if (!_isActive) {
        return;
    }
    // This call may replace the model or stop the controller, so the model is read again below and
    // the final pose is still shown.
    _model->Simulate(Time::DeltaTime());
    _snake.SetPosition(_model->Nodes().front().Position);
    _view.UpdateView(_model->Nodes(), Vector3::Up);
}

void SnakePathController::LateUpdate() {
    // Once stopped, the view has one last mesh to show and then none.
    _view.ApplyMeshChanges();
}

void SnakePathController::Dispose() {
    _view.Dispose();
}

void SnakePathController::StartModel(std::shared_ptr<ISnakeModel> model) {
    _model = std::move(model);
    _view.SetUseHardHeadLookDirection(true);
    // The new model is set up at once, as its first Simulate comes with the next Update.
    _model->Initialize();
}

} // namespace Snake
