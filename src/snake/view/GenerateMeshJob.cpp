/*
 * Turns a snake's nodes into the vertices, texture coordinates and triangles of a tube. Execute
 * places one ring for each node and calls Triangulate only when the number of rings has changed.
 */
#include "snake/view/GenerateMeshJob.h"

namespace Snake {

using namespace Engine;

int GenerateMeshJob::IndexCount(int ringCount, int pointsInRing) {
    // For 3 rings of 5 points this is 60 + 15 - 6 = 69, of which Triangulate uses 54 for the sides
    // and 6 for the tail.
    return 6 * (ringCount - 1) * pointsInRing + 3 * pointsInRing - 6;
}

void GenerateMeshJob::Triangulate(int ringCount, int pointsInRing, std::vector<int>& triangles) {
    auto next = triangles.begin();
    const auto add = [&next](std::initializer_list<int> corners) { next = std::ranges::copy(corners, next).out; };
    const int tailRing = (ringCount - 1) * pointsInRing;
    // The strip runs on from one ring into the next. The triangles at the joint have no area,
    // because a ring's last point repeats its first. The last k is left out, as k + pointsInRing +
    // 1 would pass the last vertex.
    for (int k = 0; k < tailRing - 1; ++k) {
        add({k, k + 1, k + pointsInRing});
        add({k + 1, k + pointsInRing + 1, k + pointsInRing});
    }
    for (int j = 1; j <= pointsInRing - 3; ++j) {
        add({tailRing, tailRing + j, tailRing + j + 1});
    }
    std::fill(next, triangles.end(), 0);
}

void GenerateMeshJob::Execute() {
    std::size_t vertex = 0;
    for (const SnakeNodeStruct& node : Nodes) {
        const Vector3 origin = WorldToLocalMatrix.MultiplyPoint(node.Position);
        const Quaternion look = Quaternion::LookRotation(node.Direction);
        const float radius = node.NodeScale * node.EffectNodeScale * DiameterMultiplier;
        const Vector3 right = look * Vector3::Right * radius;
        const Vector3 up = look * Vector3::Up * radius;
        // Falls by 1 for each tiling period: a length of 3 with a period of 2 gives -0.5.
        const float v = 1.0f - node.NodeLength / TextureTilingPeriod;
        for (std::size_t j = 0; j < BaseNodeVertices.size(); ++j, ++vertex) {
            Vertices[vertex] = origin + right * BaseNodeVertices[j].x + up * BaseNodeVertices[j].y;
            UVs[vertex] = {UVMapX[j], v};
        }
    }
    const int ringCount = static_cast<int>(Nodes.size());
    if (ringCount != _triangulatedRingCount) {
        Triangulate(ringCount, static_cast<int>(BaseNodeVertices.size()), Triangles);
        _triangulatedRingCount = ringCount;
    }
}

} // namespace Snake
