#pragma once

#include "snake/view/GenerateMeshJob.h"

namespace Engine {
class GameObject;
}

namespace Infrastructure {
struct SimpleRect;
}

namespace Snake {

/// Runs one snake's mesh job, frame after frame in the same buffers.
class SnakeMeshBuilder final {
public:
    SnakeMeshBuilder(int verticesInNode, const Infrastructure::SimpleRect& uvRect, float diameter,
                     float diameterMultiplier, Engine::GameObject& snake);
    ~SnakeMeshBuilder() { Dispose(); }

    /// Schedules the job, unless the body is just as it was when last built.
    void BuildMesh(const SnakeNodes& nodes);
    /// Waits for the job. Null when there is nothing new; otherwise good until the next BuildMesh.
    const GenerateMeshJob* GetNewMesh();
    /// From now on nothing is built or handed out.
    void Dispose();

    int PointsInRing() const { return static_cast<int>(_generateMeshJob.BaseNodeVertices.size()); }

private:
    bool IsBuilt(const SnakeNodes& nodes) const;

    Engine::GameObject& _snake;
    GenerateMeshJob _generateMeshJob;
    std::uint32_t _builtPoseVersion = 0;
    bool _hasNewMesh = false;
    bool _isDisposed = false;
};

} // namespace Snake
