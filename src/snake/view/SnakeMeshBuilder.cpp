/*
 * Feeds a snake's nodes to the mesh job and hands out the finished buffers. BuildMesh copies the
 * nodes and schedules the job; GetNewMesh waits for it and returns each build once. The job's
 * buffers are shared with the worker, so every method that changes or hands them out completes the
 * job first.
 */
#include "snake/view/SnakeMeshBuilder.h"

#include "engine/scene/GameObject.h"
#include "framework/helpers/SimpleRect.h"

namespace Snake {

using namespace Engine;

namespace {

/// From the left, over the top to the right, and back underneath.
std::vector<Vector3> GenerateNodeBaseVertices(int verticesInNode) {
    if (verticesInNode < 2) {
        throw std::invalid_argument("a snake's body needs at least two vertices in a node");
    }
    std::vector<Vector3> ring;
    for (int j = 0; j < verticesInNode; ++j) {
        // Starts at minus a quarter turn: 4 vertices give (-1, 1), (0, 2), (1, 1) and (0, 0).
        const float angle = Math::Pi * (2.0f * static_cast<float>(j) / static_cast<float>(verticesInNode) - 0.5f);
        ring.push_back({std::sin(angle), std::cos(angle) + 1.0f, 0.0f});
    }
    ring.push_back(ring.front());
    return ring;
}

} // namespace

SnakeMeshBuilder::SnakeMeshBuilder(int verticesInNode, const Infrastructure::SimpleRect& uvRect, float diameter,
                                   float diameterMultiplier, GameObject& snake)
    : _snake(snake) {
    _generateMeshJob.BaseNodeVertices = GenerateNodeBaseVertices(verticesInNode);
    // One entry more than there are vertices, to match the ring with its repeated point.
    _generateMeshJob.UVMapX = uvRect.GetMapXArray(verticesInNode + 1, 1.0f / static_cast<float>(verticesInNode));
    _generateMeshJob.DiameterMultiplier = diameterMultiplier;
    // The texture keeps its proportions on a body of width 1.
    _generateMeshJob.TextureTilingPeriod = diameter * Math::Pi / uvRect.Ratio();
}

void SnakeMeshBuilder::BuildMesh(const SnakeNodes& nodes) {
    GenerateMeshJob& job = _generateMeshJob;
    // Must come first: IsBuilt reads the job's nodes and the resizes below may move its buffers,
    // neither of which may happen while the worker runs.
    job.Complete();
    // Returning here leaves _hasNewMesh alone, so a finished mesh that nobody has fetched yet can
    // still be fetched.
    if (_isDisposed || nodes.empty() || IsBuilt(nodes)) {
        return;
    }
    job.Nodes.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        job.Nodes[i].SetData(nodes[i]);
    }
    job.WorldToLocalMatrix = _snake.WorldToLocal();
    job.Vertices.resize(nodes.size() * job.BaseNodeVertices.size());
    job.UVs.resize(job.Vertices.size());
    job.Triangles.resize(GenerateMeshJob::IndexCount(static_cast<int>(nodes.size()), PointsInRing()));
    job.Schedule();
    _builtPoseVersion = _snake.PoseVersion();
    _hasNewMesh = true;
}

const GenerateMeshJob* SnakeMeshBuilder::GetNewMesh() {
    _generateMeshJob.Complete();
    return std::exchange(_hasNewMesh, false) ? &_generateMeshJob : nullptr;
}

void SnakeMeshBuilder::Dispose() {
    // The destructor comes through here too, so the buffers are not freed under a running worker.
    _generateMeshJob.Complete();
    _hasNewMesh = false;
    _isDisposed = true;
}

bool SnakeMeshBuilder::IsBuilt(const SnakeNodes& nodes) const {
    const auto isSame = [](const SnakeNode& node, const SnakeNodeStruct& built) {
        return node.Position == built.Position && node.Direction == built.Direction &&
               node.NodeLength == built.NodeLength && node.NodeScale == built.NodeScale &&
               node.EffectNodeScale == built.EffectNodeScale;
    };
    // The pose counts because the vertices are in the snake's local space: moving the object alone
    // makes them stale. Before the first build the job has no nodes, so a body with nodes never
    // passes as built.
    return _snake.PoseVersion() == _builtPoseVersion && std::ranges::equal(nodes, _generateMeshJob.Nodes, isSame);
}

} // namespace Snake
