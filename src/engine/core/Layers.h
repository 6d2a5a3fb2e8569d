#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers. In content, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    /// Throws for an unknown name.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
};

/// The names of the layers and which of them make contacts, as set up from `Configs/Layers`.
namespace Layers {

inline constexpr int Count = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
/// The layers that make contacts with `layer`.
LayerMask ContactsOf(int layer);

void SetName(int layer, std::string name);
void AllowContacts(int a, int b);

} // namespace Layers

} // namespace Engine
