/*
 * Builds shader programs and hands them out by source and feature set. The constructor loads the
 * shader texts once; Get puts the #defines of the wanted features before a text and compiles the
 * result as both stages. Finished programs stay in a map, so a combination is compiled only when
 * first asked for.
 */
#include "engine/render/gl/Programs.h"

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"

#include <fmt/core.h>

namespace Engine::Gl {

namespace {

/// In the order of the bits of Feature.
constexpr std::array FeatureNames{"TEXTURED", "SHINY",        "UNLIT",  "CLIPPED",       "DISSOLVE",
                                  "REVEAL",   "HEIGHT_BLEND", "FOGGED", "DISTANCE_FIELD"};

std::string FileOf(Source source) {
    return fmt::format("Shaders/{}.glsl", EnumName(source));
}

[[noreturn]] void Fail(const std::string& name, GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw ContentError(fmt::format("{}: {}", name, text.substr(0, text.find('\n'))));
}

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& source) {
    // The version directive has to come first in a shader, so it is a text of its own ahead of the
    // defines from Get.
    const std::array texts{"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        Fail(name, shader, glGetShaderInfoLog);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(const std::string& name, const std::string& source) : _id(glCreateProgram()) {
    AttachStage(_id, GL_VERTEX_SHADER, name, source);
    AttachStage(_id, GL_FRAGMENT_SHADER, name, source);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Fail(name, _id, glGetProgramInfoLog);
    }
    for (std::size_t i = 0; i < _locations.size(); ++i) {
        // A uniform that the linked program lacks gets -1, which the glUniform calls ignore.
        _locations[i] = glGetUniformLocation(_id, fmt::format("u{}", EnumName(static_cast<Uniform>(i))).c_str());
    }
    // glUniform1i acts on the program in use, so this one must be made current first.
    Use();
    glUniform1i(At(Uniform::ShadowMap), ShadowMapUnit);
}

Programs::Programs() {
    const std::string common = Assets::ReadFile("Shaders/Common.glsl");
    for (const Source source : {Source::Surface, Source::Water, Source::Sky, Source::Quads, Source::Shadow}) {
        // Restarts the line count, so that compile errors give line numbers of the file itself.
        _sources[source] = common + "#line 1\n" + Assets::ReadFile(FileOf(source));
    }
}

Program& Programs::Get(Source source, unsigned features) {
    const std::pair key{source, features};
    if (const auto found = _programs.find(key); found != _programs.end()) {
        return found->second;
    }
    std::string defines;
    for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit) {
        // Features 5 has bits 0 and 2 set, which defines TEXTURED and UNLIT.
        if (features >> bit & 1u) {
            defines += fmt::format("#define {}\n", FeatureNames[bit]);
        }
    }
    // References handed out earlier stay valid, as a map does not move its entries.
    return _programs.try_emplace(key, FileOf(source), defines + _sources[source]).first->second;
}

} // namespace Engine::Gl
