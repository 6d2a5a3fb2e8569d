/*
 * Stores a material's values and looks them up by name. Floats, colours and vectors each have a
 * map, but the main colour lives in a field of its own, which GetColor and SetColor reach under
 * its property name. Reading a name that was not set gives a fallback and adds nothing to the map.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/core/Static.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

constexpr std::string_view MainColorName = "_Color";

Static<Material> defaultMaterial;

template <class Map, class T>
T Read(const Map& properties, std::string_view name, T fallback) {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

/// Makes a string of the name only the first time, as properties are set every frame.
template <class Map, class T>
void Write(Map& properties, std::string_view name, T value) {
    // The maps compare with std::less<>, so this search takes the view as it is, without
    // allocating.
    if (const auto found = properties.find(name); found != properties.end()) {
        found->second = value;
    } else {
        properties.emplace(name, value);
    }
}

} // namespace

const Material& Material::Default() {
    // It is the same object each time, so in a DrawList all sections without a material share one
    // rank.
    return *defaultMaterial;
}

void Material::Describe(Fields& fields) {
    fields("shader", _shader)("queue", _renderQueue)("isAdditive", _isAdditive)("isTwoSided", _isTwoSided);
    fields("color", _color)("texture", _texture)("tiling", _tiling)("scroll", _scroll);
    fields("isWorldMapped", _isWorldMapped)("floats", _floats)("colors", _colors)("vectors", _vectors);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return Read(_floats, name, fallback);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    return name == MainColorName ? _color : Read(_colors, name, fallback);
}

Vector4 Material::GetVector(std::string_view name) const {
    return Read(_vectors, name, Vector4{});
}

void Material::SetFloat(std::string_view name, float value) {
    Write(_floats, name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    // Kept out of the map so that MainColor, which decides on blending, sees the change.
    if (name == MainColorName) {
        _color = value;
    } else {
        Write(_colors, name, value);
    }
}

void Material::SetVector(std::string_view name, Vector4 value) {
    Write(_vectors, name, value);
}

} // namespace Engine
