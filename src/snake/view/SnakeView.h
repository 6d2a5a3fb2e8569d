#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "snake/model/SnakeNode.h"

namespace Engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Configs {
struct SnakeConfig;
}

namespace Infrastructure {
class ICoroutineRunnerService;
class ResourcesService;
} // namespace Infrastructure

namespace UI {
class SnakeLevelPlaneController;
}

namespace Snake {

class SnakeHead;
class SnakeMeshBuilder;

/// Draws one snake: a tube built from its nodes on a worker thread, and the head model with its hat and skin.
class SnakeView : public Engine::Object {
public:
    static constexpr const char* SLICED_PART_NAME = "SlicedPart";

    SnakeView(Engine::GameObject& snake, const Configs::SnakeConfig& snakeConfig,
              Infrastructure::ICoroutineRunnerService& coroutineRunner);
    ~SnakeView() override;

    void Initialize();
    /// Starts this frame's mesh and tells the head where to look.
    void UpdateView(const SnakeNodes& nodes, Engine::Vector3 upVector);
    /// Waits for the mesh and shows it.
    void ApplyMeshChanges();
    /// The body stays as it was last shown.
    void Dispose();
    /// Leaves a copy of the body from this node on lying in the level.
    void Slice(const SnakeNodes& nodes, int startSlicedNodeIndex);

    /// Both take the scale on top of the first level's. The first restarts its easing, the second queues a tween.
    void SetHeadScaleLerp(float newScale, bool force);
    void SetHeadScale(float newScale, bool force);

    void OpenMouth();
    void CloseMouth();
    void StartFail();
    void SetUseHardHeadLookDirection(bool isHard);
    SnakeHead& Head() const;
    Engine::GameObject& HeadTransform() const;

    void MountHat(const Engine::PrefabPtr& hat);
    void RemoveHat();
    void SetMaterial(std::shared_ptr<Engine::Material> bodyMat, std::shared_ptr<Engine::Material> headMat);
    void SetHeadTexture(std::shared_ptr<Engine::Material> headMaterial);
    /// A skin without an entry keeps the colour.
    void RefreshCounterColor(const std::string& skinKey);

protected:
    virtual Infrastructure::ResourcesService& GetResourcesService() const;

private:
    Engine::Vector3 HeadScaleFor(float newScale) const;
    Engine::Routine Coroutine_ScaleHead(Engine::Vector3 target);

    Engine::GameObject& _snake;
    const Configs::SnakeConfig& _config;
    Infrastructure::ICoroutineRunnerService& _coroutineRunner;
    Engine::Ref<Engine::MeshRenderer> _snakeMeshRenderer;
    Engine::Ref<SnakeHead> _head;
    Engine::Ref<UI::SnakeLevelPlaneController> _levelPlaneController;
    float _defaultScale;

    std::unique_ptr<SnakeMeshBuilder> _meshBuilder;
    std::shared_ptr<Engine::Mesh> _mesh;
    Engine::Sequence _scaleHeadSequence;
    Engine::RoutineHandle _scaleHeadCoroutine;
};

} // namespace Snake
