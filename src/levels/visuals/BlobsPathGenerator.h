#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class BezierPath;
}

namespace LevelElements {

/// Lays blobs at even distances along a curve when it is created, so that a level lists the curve and not each blob.
class BlobsPathGenerator final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces the blobs laid before. The first lies on the curve's start, and none on its end.
    void Generate();

private:
    void OnLoaded() override;
    void OnCreate() override { Generate(); }

    Engine::Ref<Engine::BezierPath> _pathComponent;
    Engine::PrefabPtr _blobPrefab;
    float _distanceBetweenNodes = 1.0f;

    std::vector<Engine::Ref<Engine::GameObject>> _blobsBuffer;
};

} // namespace LevelElements
