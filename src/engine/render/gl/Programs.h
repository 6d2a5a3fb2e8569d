#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"

#include <GLES3/gl3.h>

#include <array>
#include <map>
#include <string>

namespace Engine::Gl {

/// The files under `content/Shaders`.
enum class Source { Surface, Water, Sky, Quads, Shadow };

/// Each is a #define in the shaders.
enum Feature : unsigned {
    Textured = 1 << 0,
    Shiny = 1 << 1,
    Unlit = 1 << 2,
    Clipped = 1 << 3,
    Dissolve = 1 << 4,
    Reveal = 1 << 5,
    HeightBlend = 1 << 6,
    Fogged = 1 << 7,
    DistanceField = 1 << 8
};

/// In the shaders, with a "u" in front.
enum class Uniform {
    ViewProjection,
    ShadowProjection,
    Eye,
    ShadowMap,
    FogColor,
    Fades,
    SunColor,
    ShadeColor,
    ToLight,
    Halfway,
    Model,
    Color,
    NormalScale,
    HeightRange,
    UvTransform,
    WorldMapping,
    Plane,
    Finish,
    RimColor,
    Emission,
    EmptyColor,
    Waves,
    DeepColor,
    ShallowColor,
    FoamColor,
    TopColor,
    CloudColor,
    Count
};

/// The vertex attributes, as located in Common.glsl.
enum Attribute : GLuint { Position, Normal, Uv, VertexColor, Threshold };

inline constexpr int ShadowMapUnit = 1;

/// A linked program. The setters act on the one in use, and pass over uniforms that it does not have.
class Program {
public:
    /// Throws ContentError when the source does not compile.
    Program(const std::string& name, const std::string& source);

    void Use() const { glUseProgram(_id); }
    void Set(Uniform uniform, float value) const { glUniform1f(At(uniform), value); }
    void Set(Uniform uniform, Vector2 value) const { glUniform2f(At(uniform), value.x, value.y); }
    void Set(Uniform uniform, Vector3 value) const { glUniform3f(At(uniform), value.x, value.y, value.z); }
    void Set(Uniform uniform, Vector4 value) const { glUniform4f(At(uniform), value.x, value.y, value.z, value.w); }
    void Set(Uniform uniform, const Matrix4& value) const { glUniformMatrix4fv(At(uniform), 1, GL_FALSE, value.m); }
    void SetRgb(Uniform uniform, Color value) const { glUniform3f(At(uniform), value.r, value.g, value.b); }
    void SetRgba(Uniform uniform, Color value) const { glUniform4f(At(uniform), value.r, value.g, value.b, value.a); }

    /// The pass whose common uniforms it holds.
    int pass = -1;

private:
    GLint At(Uniform uniform) const { return _locations[static_cast<std::size_t>(uniform)]; }

    GLuint _id;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> _locations;
};

/// Compiles each combination of features when it is first needed. The programs go with the context.
class Programs {
public:
    /// Throws ContentError when a file is missing.
    Programs();

    Program& Get(Source source, unsigned features);

private:
    std::map<Source, std::string> _sources;
    std::map<std::pair<Source, unsigned>, Program> _programs;
};

} // namespace Engine::Gl
