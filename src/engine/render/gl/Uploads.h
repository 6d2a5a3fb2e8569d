#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace Engine::Gl {

/// The graphics card's copies of meshes and textures, made on first use and dropped once their asset is freed. The
/// assets themselves know nothing of them, so they can outlive the context.
class Uploads {
public:
    Uploads();

    void BindMesh(const Mesh& mesh, MeshDetail detail);
    /// `density` is the most pixels of the picture that one of the texture's own size will cover.
    void BindTexture(const Texture& texture, float density, bool repeats);
    /// Replaces the stream of quad vertices.
    void SetQuads(std::span<const QuadVertex> vertices);
    void BindQuads() const { glBindVertexArray(_quadArray); }
    void DropUnused();

private:
    struct MeshCopy {
        Life life;
        int version = -1;
        GLuint array = 0;
        std::array<GLuint, 2> buffers{};
    };

    struct TextureCopy {
        Life life;
        int version = -1;
        float density = 0.0f;
        bool repeats = false;
        GLuint id = 0;
    };

    std::unordered_map<const MeshGeometry*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    GLuint _quadArray = 0;
    GLuint _quadBuffer = 0;
};

} // namespace Engine::Gl
