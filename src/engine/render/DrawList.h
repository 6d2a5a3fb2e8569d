#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/View.h"

#include <optional>

namespace Engine {

struct QuadStyle {
    bool isAdditive = false;
    bool isFogged = true;
    bool isOnTop = false;
};

/// Appends two triangles with premultiplied colours; additive ones get an alpha of 0, so one blend mode serves all.
void AppendQuad(std::vector<QuadVertex>& vertices, const Quad& quad, bool isAdditive = false);

/// What one view shows in one picture, culled and in the order of drawing. It knows nothing of the graphics API.
class DrawList final : public WorldQuads {
public:
    /// A section of a mesh or, without a mesh, a run of quad vertices.
    struct Item {
        int queue = Material::TransparentQueue;
        float depth = 0.0f;
        int first = 0;
        int count = 0;

        const Mesh* mesh = nullptr;
        MeshDetail detail = MeshDetail::Full;
        const Material* material = nullptr;
        /// By first use, which unlike an address is the same in every run.
        int materialRank = 0;
        Matrix4 pose;
        Color color;

        const Texture* texture = nullptr;
        QuadStyle style;

        bool IsBlended() const { return queue >= Material::TransparentQueue; }
    };

    struct Caster {
        const Mesh* mesh = nullptr;
        /// Among the indices of its silhouette.
        int first = 0;
        int count = 0;
        Matrix4 pose;
        /// Null unless the material cuts some of the mesh away.
        const Material* dissolve = nullptr;
    };

    /// Empties the list. What is fogged and deeper than `fogEnd` will be left out.
    void Begin(const View& view, std::optional<float> fogEnd = {}, const ShadowArea* shadows = nullptr);
    const View& GetView() const { return _view; }

    void AddMesh(const Mesh& mesh, const Matrix4& pose, std::span<const MaterialPtr> materials, Color tint,
                 bool castsShadow);

    bool BeginGroup(Vector3 center, float radius, bool isOnTop) override;
    /// As BeginGroup, with more choices.
    bool BeginSprites(Vector3 center, float radius, QuadStyle style);
    void Add(const Texture* texture, const Quad& quad) override;
    /// The whole texture, reaching `right` and `up` from its centre.
    void AddSprite(const Texture* texture, Vector3 center, Vector3 right, Vector3 up, Color color);

    /// By queue; opaque things by material and then from front to back, blended ones from back to front.
    const std::vector<const Item*>& Sorted();
    const std::vector<Item>& Items() const { return _items; }
    const std::vector<Caster>& Casters() const { return _casters; }
    const std::vector<QuadVertex>& QuadVertices() const { return _quadVertices; }

private:
    void AddCasters(const Mesh& mesh, const Matrix4& pose, std::span<const MaterialPtr> materials, float alpha);
    MeshDetail DetailFor(float depth, float radius) const;
    int RankOf(const Material& material);

    View _view;
    Frustum _frustum;
    float _fogEnd = 0.0f;
    std::optional<Frustum> _shadowFrustum;
    float _shadowReach = 0.0f;

    std::vector<Item> _items;
    std::vector<const Item*> _sorted;
    std::vector<const Material*> _materials;
    std::vector<Caster> _casters;
    std::vector<QuadVertex> _quadVertices;
    Item _group;
    bool _isRunOpen = false;
};

} // namespace Engine
