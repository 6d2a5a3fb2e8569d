/*
 * Collects what one view shows as a flat list of items and hands it out in drawing order. Begin
 * empties the list and sets the limits for culling; AddMesh and the quad calls then drop what is
 * out of view or lost in fog and append the rest. Meshes and quads share one item list, while the
 * corners of all quads go to one vertex list that items refer to by range. Sorted comes last,
 * since it returns pointers into the item list.
 */
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

constexpr int OnTopQueue = 4000;
/// A mesh is reduced when its radius is below this share of half the screen's height, or when it is this far away.
constexpr float ReducedSize = 0.05f;
constexpr float ReducedDepth = 30.0f;
/// What is fainter than this casts no shadow.
constexpr float FaintestCaster = 0.3f;
/// A label is drawn after the see-through panel that it is written on.
constexpr float LabelLead = 1.0f;

const Material& MaterialOf(std::span<const MaterialPtr> materials, int slot) {
    // A slot past the end takes the last material: slot 3 of 2 gives index 1. For an empty span
    // the subtraction wraps round, which is harmless because emptiness is tested before the index
    // is used.
    const std::size_t index = std::min<std::size_t>(slot, materials.size() - 1);
    return materials.empty() || !materials[index] ? Material::Default() : *materials[index];
}

bool IsDrawnBefore(const DrawList::Item* a, const DrawList::Item* b) {
    if (a->queue != b->queue) {
        return a->queue < b->queue;
    }
    // The queues are equal here, so both items are blended or neither is. Blended ones skip the
    // grouping by material, as it would break their order by depth.
    if (!a->IsBlended() && a->material != b->material) {
        return a->materialRank < b->materialRank;
    }
    if (a->depth != b->depth) {
        return a->IsBlended() ? a->depth > b->depth : a->depth < b->depth;
    }
    // Items lie in one vector, so the lower address was added first. This keeps the runs of a
    // group, which share one depth, in the order given; the sort itself is not stable.
    return a < b;
}

} // namespace

void AppendQuad(std::vector<QuadVertex>& vertices, const Quad& quad, bool isAdditive) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        Color& color = vertices.emplace_back(quad[corner]).color;
        // For example (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0), with alpha 0.5 or, when
        // additive, 0.
        color = {color.r * color.a, color.g * color.a, color.b * color.a, isAdditive ? 0.0f : color.a};
    }
}

void DrawList::Begin(const View& view, std::optional<float> fogEnd, const ShadowArea* shadows) {
    _view = view;
    _frustum = Frustum(view.viewProjection);
    _fogEnd = fogEnd.value_or(std::numeric_limits<float>::max());
    _shadowFrustum.reset();
    if (shadows) {
        _shadowFrustum.emplace(shadows->projection);
        _shadowReach = shadows->reach;
    }
    _items.clear();
    _materials.clear();
    _casters.clear();
    _quadVertices.clear();
    // The item list is now empty, so Add must not look at its last item.
    _isRunOpen = false;
}

void DrawList::AddMesh(const Mesh& mesh, const Matrix4& pose, std::span<const MaterialPtr> materials, Color tint,
                       bool castsShadow) {
    _isRunOpen = false;
    const Bounds bounds = mesh.LocalBounds().Transformed(pose);
    const Vector3 half = bounds.Size() * 0.5f;
    const float depth = _view.DepthOf(bounds.Center());
    // The box's reach along the view direction is taken off the depth of its centre: at depth 10,
    // looking along z with half sizes (1, 2, 3), the nearest point is at 7.
    const float nearest = depth - Dot(Abs(_view.forward), half);
    // Written as a negation so that a depth that is not a number is dropped too.
    if (!(nearest < _fogEnd) || half == Vector3::Zero) {
        return;
    }

    // Comes before the test against the view, because a mesh outside the picture can still throw
    // its shadow into it.
    if (castsShadow && _shadowFrustum && nearest < _shadowReach && _shadowFrustum->Touches(bounds)) {
        AddCasters(mesh, pose, materials, tint.a);
    }
    if (!_frustum.Touches(bounds)) {
        return;
    }

    const MeshDetail detail = mesh.Recipe() ? DetailFor(nearest, half.Magnitude()) : MeshDetail::Full;
    for (const MeshGeometry::Section& section : mesh.Geometry(detail).sections) {
        const Material& material = MaterialOf(materials, section.slot);
        const Color color = material.MainColor() * tint;
        const bool isBlended = color.a < 1.0f || material.IsAdditive();
        // Lifts a see-through material from queue 2000 to 3000 but leaves one at 3100 where it is.
        const int queue = std::max(material.RenderQueue(), isBlended ? Material::TransparentQueue : 0);
        if (color.a > 0.0f) {
            // The item only points to the mesh and the material, so both must outlive the use of
            // the list.
            _items.push_back(
                {queue, depth, section.first, section.count, &mesh, detail, &material, RankOf(material), pose, color});
        }
    }
}

bool DrawList::BeginGroup(Vector3 center, float radius, bool isOnTop) {
    const bool isSeen = BeginSprites(center, radius, {.isOnTop = isOnTop});
    // Blended items are drawn from the deepest on, so a label at depth 10 counts as 9 and follows
    // a panel at 10.
    _group.depth -= LabelLead;
    return isSeen;
}

// Fills the template that Add copies for each new run. Add does not check the result again, so the
// caller must skip the quads when this is false.
bool DrawList::BeginSprites(Vector3 center, float radius, QuadStyle style) {
    _isRunOpen = false;
    _group.queue = style.isOnTop ? OnTopQueue : Material::TransparentQueue;
    _group.depth = _view.DepthOf(center);
    _group.style = style;
    const Vector3 reach = Vector3::Uniform(radius);
    return (!style.isFogged || _group.depth - radius < _fogEnd) && _frustum.Touches({center - reach, center + reach});
}

void DrawList::Add(const Texture* texture, const Quad& quad) {
    // A run grows only while its texture stays the same. Textures A, A, B, A make three items of
    // 12, 6 and 6 vertices; joining the last to the first would change the order of drawing.
    if (!_isRunOpen || _items.back().texture != texture) {
        _group.texture = texture;
        _group.first = static_cast<int>(_quadVertices.size());
        _items.push_back(_group);
        _isRunOpen = true;
    }
    AppendQuad(_quadVertices, quad, _group.style.isAdditive);
    _items.back().count = static_cast<int>(_quadVertices.size()) - _items.back().first;
}

void DrawList::AddSprite(const Texture* texture, Vector3 center, Vector3 right, Vector3 up, Color color) {
    Add(texture, {{{center - right - up, {0.0f, 0.0f}, color},
                   {center - right + up, {0.0f, 1.0f}, color},
                   {center + right + up, {1.0f, 1.0f}, color},
                   {center + right - up, {1.0f, 0.0f}, color}}});
}

// The pointers hold until the next item is added or Begin is called.
const std::vector<const DrawList::Item*>& DrawList::Sorted() {
    _sorted.clear();
    for (const Item& item : _items) {
        _sorted.push_back(&item);
    }
    std::ranges::sort(_sorted, IsDrawnBefore);
    return _sorted;
}

void DrawList::AddCasters(const Mesh& mesh, const Matrix4& pose, std::span<const MaterialPtr> materials, float alpha) {
    for (const MeshGeometry::Section& section : mesh.Geometry(MeshDetail::Silhouette).sections) {
        const Material& material = MaterialOf(materials, section.slot);
        // Material and tint multiply: 0.5 times 0.5 is 0.25, too faint for a shadow.
        if (!material.IsAdditive() && material.MainColor().a * alpha > FaintestCaster) {
            const Material* dissolve = material.GetShader() == Shader::Dissolve ? &material : nullptr;
            _casters.push_back({&mesh, section.first, section.count, pose, dissolve});
        }
    }
}

MeshDetail DrawList::DetailFor(float depth, float radius) const {
    // At depth 20 and a spread of 0.5 the limit is 0.5, so a radius of 0.4 is reduced. A depth
    // below zero, with the camera inside the box, gives full detail.
    const bool isReduced = _view.spread > 0.0f && (depth > ReducedDepth || radius < depth * _view.spread * ReducedSize);
    return isReduced ? MeshDetail::Reduced : MeshDetail::Full;
}

// The rank is the material's place in a list that Begin empties, so it has meaning only within one
// filling.
int DrawList::RankOf(const Material& material) {
    const auto rank = std::ranges::find(_materials, &material) - _materials.begin();
    if (rank == std::ssize(_materials)) {
        _materials.push_back(&material);
    }
    return static_cast<int>(rank);
}

} // namespace Engine
