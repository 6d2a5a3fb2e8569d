/*
 * Hands a mesh, its materials and its place in the world to a DrawList. It draws the shared mesh
 * itself until a blend shape weight is set, and from then on a mesh of its own, blended again only
 * after a change. A flag for each slot tells whether its material is this renderer's own copy;
 * GrowTo must run before a slot is used, as it brings the list of flags to the length of the
 * materials.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", _mesh)("materials", _materials)("tint", _tint)("castsShadow", _castsShadow);
}

void MeshRenderer::Submit(DrawList& list) {
    if (!_mesh) {
        return;
    }
    const Mesh* mesh = _mesh.get();
    if (_blendedMesh && _mesh->BlendShapeCount() > 0) {
        if (std::exchange(_isBlendStale, false)) {
            _blendedMesh->SetBlended(*_mesh, _blendShapeWeights);
        }
        mesh = _blendedMesh.get();
    }
    list.AddMesh(*mesh, Host().LocalToWorld(), _materials, _tint, _castsShadow);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    // The weights stay and are applied to the new mesh at the next Submit.
    _isBlendStale = true;
}

Bounds MeshRenderer::WorldBounds() const {
    // Measures the mesh at rest; blend shape weights do not count.
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(Host().LocalToWorld());
}

MaterialPtr MeshRenderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? _materials[slot] : nullptr;
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> materials) {
    // An instance that is read and written back stays this renderer's own.
    _isInstance.resize(std::min({_isInstance.size(), _materials.size(), materials.size()}));
    // The flags were cut to the shortest of the three lists, so every index here is valid in both
    // material lists.
    for (std::size_t slot = 0; slot < _isInstance.size(); ++slot) {
        _isInstance[slot] = _isInstance[slot] && materials[slot] == _materials[slot];
    }
    _materials = std::move(materials);
}

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
    GrowTo(slot);
    // Setting the material that is already there keeps the mark of an instance. A negative slot
    // makes at() throw.
    if (_materials.at(slot) != material) {
        _materials[slot] = std::move(material);
        _isInstance[slot] = false;
    }
}

// The reference points into the material list, so adding slots can invalidate it.
const MaterialPtr& MeshRenderer::MaterialInstance(int slot) {
    GrowTo(slot);
    MaterialPtr& material = _materials.at(slot);
    if (!_isInstance[slot]) {
        material = (material ? *material : Material::Default()).Clone();
        _isInstance[slot] = true;
    }
    return material;
}

const std::vector<MaterialPtr>& MeshRenderer::MaterialInstances() {
    // Covers at least one slot, so a renderer without materials gets a copy of the default one.
    for (int slot = 0; slot < std::max(MaterialCount(), 1); ++slot) {
        MaterialInstance(slot);
    }
    return _materials;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!_mesh || index < 0 || index >= _mesh->BlendShapeCount()) {
        return;
    }
    // Shapes whose weight was not yet set start at zero.
    _blendShapeWeights.resize(_mesh->BlendShapeCount());
    _blendShapeWeights[index] = weight;
    _isBlendStale = true;
    if (!_blendedMesh) {
        _blendedMesh = std::make_shared<Mesh>();
    }
}

void MeshRenderer::GrowTo(int slot) {
    if (slot >= MaterialCount()) {
        // New slots repeat the last material, as drawing does: asking for slot 4 of 2 gives 5
        // slots. An empty list is filled with null.
        _materials.resize(slot + 1, SharedMaterial(MaterialCount() - 1));
    }
    _isInstance.resize(_materials.size());
}

} // namespace Engine
