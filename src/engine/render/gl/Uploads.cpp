/*
 * Keeps OpenGL copies of meshes, textures and the quad stream. The Bind methods look up a copy by
 * address, create it if needed, refill it when the asset's life or version has changed, and leave
 * it bound for drawing. SetQuads replaces the contents of one shared buffer that BindQuads' vertex
 * array already points to. DropUnused frees the copies whose asset is no longer in memory.
 */
#include "engine/render/gl/Uploads.h"

#include "engine/core/Log.h"
#include "engine/render/gl/Programs.h"

namespace Engine::Gl {

namespace {

/// Sprites are rasterised in steps of density, so that resizing the window does not redo them all the time.
constexpr float DensityStep = 0.5f;

// Records the attribute in the bound vertex array, together with the buffer bound to
// GL_ARRAY_BUFFER at this moment; both must be bound beforehand.
template <class Vertex>
void Point(Attribute attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum target, std::span<const T> data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Filtering premultiplied colours leaves no dark fringe round a shape.
void Premultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::Channels) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
            // Opaque pixels would not change and are skipped.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

void Upload(const Texture& texture, float density) {
    // One transparent pixel, which is what gets uploaded if the assignment below is not reached.
    Bitmap bitmap{1, 1, std::vector<std::uint8_t>(Bitmap::Channels)};
    Log::Shielded([&] { bitmap = texture.Rasterize(density); });
    Premultiply(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (texture.IsScalable()) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // A mipmap filter on a texture without mipmaps would leave it incomplete, so the filter
    // follows the same condition as their creation.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.IsScalable() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

} // namespace

Uploads::Uploads() {
    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    Point<QuadVertex>(Position, 3, offsetof(QuadVertex, position));
    Point<QuadVertex>(Uv, 2, offsetof(QuadVertex, uv));
    Point<QuadVertex>(VertexColor, 4, offsetof(QuadVertex, color));
    Point<QuadVertex>(Threshold, 1, offsetof(QuadVertex, threshold));
}

void Uploads::BindMesh(const Mesh& mesh, MeshDetail detail) {
    const MeshGeometry& geometry = mesh.Geometry(detail);
    MeshCopy& copy = _meshes[&geometry];
    if (copy.array == 0) {
        glGenVertexArrays(1, &copy.array);
        glGenBuffers(2, copy.buffers.data());
        glBindVertexArray(copy.array);
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        // The vertex array remembers this binding, so it must be bound first, and the refill below
        // need not bind the index buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
        Point<MeshVertex>(Position, 3, offsetof(MeshVertex, position));
        Point<MeshVertex>(Normal, 3, offsetof(MeshVertex, normal));
        Point<MeshVertex>(Uv, 2, offsetof(MeshVertex, uv));
        Point<MeshVertex>(VertexColor, 4, offsetof(MeshVertex, color));
    }
    glBindVertexArray(copy.array);
    // An address alone does not identify a mesh, hence the check of life. A new copy has version
    // -1.
    if (copy.life != mesh.GetLife() || copy.version != mesh.Version()) {
        copy.life = mesh.GetLife();
        copy.version = mesh.Version();
        const GLenum usage = mesh.Recipe() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        Fill<MeshVertex>(GL_ARRAY_BUFFER, geometry.vertices, usage);
        Fill<int>(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, usage);
    }
}

void Uploads::BindTexture(const Texture& texture, float density, bool repeats) {
    TextureCopy& copy = _textures[&texture];
    const bool isNew = copy.id == 0;
    if (isNew) {
        glGenTextures(1, &copy.id);
    }
    glBindTexture(GL_TEXTURE_2D, copy.id);

    // Rounds up to the next step: 1.2 and 1.4 both become 1.5 and share one rasterised image.
    density = texture.IsScalable() ? std::ceil(density / DensityStep) * DensityStep : 1.0f;
    // A copy sharper than needed is kept, so the density only grows until the texture itself
    // changes.
    if (copy.life != texture.GetLife() || copy.version != texture.Version() || copy.density < density) {
        copy.life = texture.GetLife();
        copy.version = texture.Version();
        copy.density = density;
        Upload(texture, density);
    }
    // A new texture repeats by default in OpenGL although `repeats` starts as false, so the first
    // call must set the mode in either case.
    if (isNew || copy.repeats != repeats) {
        copy.repeats = repeats;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Uploads::SetQuads(std::span<const QuadVertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    Fill(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
}

void Uploads::DropUnused() {
    std::erase_if(_meshes, [](const auto& entry) {
        const MeshCopy& copy = entry.second;
        if (!copy.life.IsInMemory()) {
            // The names are freed here because erasing the map entry does not touch OpenGL.
            glDeleteVertexArrays(1, &copy.array);
            glDeleteBuffers(2, copy.buffers.data());
        }
        return !copy.life.IsInMemory();
    });
    std::erase_if(_textures, [](const auto& entry) {
        const TextureCopy& copy = entry.second;
        if (!copy.life.IsInMemory()) {
            glDeleteTextures(1, &copy.id);
        }
        return !copy.life.IsInMemory();
    });
}

} // namespace Engine::Gl
