#pragma once

#include "snake/controller/ISnakeController.h"
#include "snake/finish/PrepareToFinishSnakeModel.h"

namespace Engine {
class GameObject;
}

namespace Snake {

class SnakeView;

/// Drives a body that the player no longer steers: first to the start of a finish path, then by the model that the
/// derived controller starts there. It reports neither death nor level.
class SnakePathController : public ISnakeController {
public:
    void Init() final;
    void Update() final;
    void LateUpdate() final;
    void Dispose() final;

    /// Null before Init.
    ISnakeModel* Model() const { return _model.get(); }

protected:
    /// `approach` needs no CompleteCallback.
    SnakePathController(Engine::GameObject& snake, SnakeView& view, PrepareToFinishSnakeModel::ModelArguments approach);

    /// The head is at the path's start: call StartModel.
    virtual void OnPrepareCompeted_Handler() = 0;
    /// Replaces the model, which must come from Engine::Make, and has the head turn fast enough for the path.
    void StartModel(std::shared_ptr<ISnakeModel> model);
    /// The body stays as this frame leaves it.
    void Stop() { _isActive = false; }

private:
    Engine::GameObject& _snake;
    SnakeView& _view;
    PrepareToFinishSnakeModel::ModelArguments _approach;
    std::shared_ptr<ISnakeModel> _model;
    bool _isActive = false;
};

} // namespace Snake
