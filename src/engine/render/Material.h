#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <map>
#include <string_view>

namespace Engine {

class Texture;

/// The properties that each of these reads are listed in docs/formats.md.
enum class Shader { Lit, Unlit, Dissolve, Reveal, HeightBlend, Water, Sky };

/// How a surface looks: a shader and the values of its properties. Any name may be set; a shader ignores those it does
/// not know. A material whose main colour is not opaque is blended, whatever its queue.
class Material final : public Asset {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    void Describe(Fields& fields) override;

    /// Lit and white, for whatever has no material.
    static const Material& Default();

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    Shader GetShader() const { return _shader; }
    /// Lower queues are drawn first; from TransparentQueue on they are blended, from back to front.
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    bool IsAdditive() const { return _isAdditive; }
    bool IsTwoSided() const { return _isTwoSided; }

    /// The property "_Color".
    Color MainColor() const { return _color; }
    void SetMainColor(Color color) { _color = color; }
    const std::shared_ptr<Texture>& MainTexture() const { return _texture; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    /// How often the main texture repeats over one unit of texture coordinates.
    Vector2 Tiling() const { return _tiling; }
    /// Whether the texture is laid out by world x and z, so that it runs on across separate floor pieces.
    bool IsWorldMapped() const { return _isWorldMapped; }
    /// Texture lengths a second.
    Vector2 Scroll() const { return _scroll; }

    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Color GetColor(std::string_view name, Color fallback = Color::White) const;
    Vector4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);

private:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Shader _shader = Shader::Lit;
    int _renderQueue = OpaqueQueue;
    bool _isAdditive = false;
    bool _isTwoSided = false;
    bool _isWorldMapped = false;
    Color _color;
    std::shared_ptr<Texture> _texture;
    Vector2 _tiling{1.0f, 1.0f};
    Vector2 _scroll;
    Properties<float> _floats;
    Properties<Color> _colors;
    Properties<Vector4> _vectors;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
