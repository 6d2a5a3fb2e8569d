#pragma once

#include "engine/scene/Component.h"

namespace LevelElements {

/// The shots of a finish: one camera object for each stage of the climb, and one for ending at that stage.
class FinishCamerasController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize();
    /// Past the last stage no climb camera is left on.
    void SetNext();
    void EnableEndCamera();
    void AddEndCamera(Engine::GameObject& newCamera);

private:
    void SetCurrentActive(bool isActive);

    std::vector<Engine::Ref<Engine::GameObject>> _cameras;
    std::vector<Engine::Ref<Engine::GameObject>> _endCameras;
    std::size_t _currentIndex = 0;
};

} // namespace LevelElements
