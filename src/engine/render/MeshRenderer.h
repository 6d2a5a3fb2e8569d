#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh with one material for each of its slots; a slot past the last material takes the last, and with none
/// at all the mesh is lit in its own colours. "Shared" materials are those it was given, which others may use too.
/// Asking for an instance swaps a slot's material for a copy that belongs to this renderer alone, once.
class MeshRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);
    /// In the world; a point at the object when there is no mesh.
    Bounds WorldBounds() const;
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    /// Null for a slot that has none.
    MaterialPtr SharedMaterial(int slot = 0) const;
    void SetMaterials(std::vector<MaterialPtr> materials);
    /// Adds slots when need be.
    void SetMaterial(MaterialPtr material, int slot = 0);

    const MaterialPtr& MaterialInstance(int slot = 0);
    const std::vector<MaterialPtr>& MaterialInstances();

    /// From 0 to 100. An index that the mesh has no shape for changes nothing.
    void SetBlendShapeWeight(int index, float weight);

private:
    void GrowTo(int slot);

    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;
    std::vector<bool> _isInstance;
    Color _tint;
    bool _castsShadow = true;
    std::vector<float> _blendShapeWeights;
    MeshPtr _blendedMesh;
    bool _isBlendStale = false;
};

} // namespace Engine
