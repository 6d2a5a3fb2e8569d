#pragma once

#include "engine/core/Job.h"
#include "engine/math/Matrix4.h"
#include "snake/model/SnakeNode.h"

namespace Snake {

/// Makes a body's tube: one ring of points for each node, open at the head and closed at the tail.
/// Whoever schedules it sizes the three outputs, so that the worker allocates nothing.
class GenerateMeshJob final : public Engine::Job {
public:
    /// The last three triangles stay empty.
    static int IndexCount(int ringCount, int pointsInRing);
    /// Fills `triangles`, of IndexCount entries.
    static void Triangulate(int ringCount, int pointsInRing, std::vector<int>& triangles);

    void Execute() override;

    std::vector<SnakeNodeStruct> Nodes;
    /// A ring of radius 1 that rests on the origin. Its last point repeats the first, for the texture's seam.
    std::vector<Engine::Vector3> BaseNodeVertices;
    std::vector<float> UVMapX;
    Engine::Matrix4 WorldToLocalMatrix;
    float DiameterMultiplier = 0.0f;
    float TextureTilingPeriod = 1.0f;

    std::vector<Engine::Vector3> Vertices;
    std::vector<int> Triangles;
    std::vector<Engine::Vector2> UVs;

private:
    /// The triangles depend on nothing else.
    int _triangulatedRingCount = 0;
};

} // namespace Snake
