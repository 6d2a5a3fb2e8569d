/*
 * Holds the names of the 32 layers and, for each, the mask of layers it makes contacts with.
 * LayerMask::Named turns names into bits through Layers::Find, so SetName must have run for them
 * first.
 */
#include "engine/core/Layers.h"

#include "engine/core/Errors.h"
#include "engine/core/Static.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

Static<std::array<std::string, Layers::Count>> layerNames;
Static<std::array<LayerMask, Layers::Count>> contacts;

} // namespace

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const int layer = Layers::Find(name);
        if (layer < 0) {
            throw ContentError(fmt::format("Configs/Layers: there is no layer \"{}\"", name));
        }
        mask = mask | Of(layer);
    }
    return mask;
}

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(*layerNames, name);
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    return name.empty() || found == layerNames->end() ? -1 : static_cast<int>(found - layerNames->begin());
}

LayerMask Layers::ContactsOf(int layer) {
    return contacts->at(layer);
}

void Layers::SetName(int layer, std::string name) {
    layerNames->at(layer) = std::move(name);
}

// Kept symmetric: for layers 2 and 5, entry 2 gains bit 5 and entry 5 gains bit 2. A layer outside
// 0 to 31 makes at() throw.
void Layers::AllowContacts(int a, int b) {
    contacts->at(a) = contacts->at(a) | LayerMask::Of(b);
    contacts->at(b) = contacts->at(b) | LayerMask::Of(a);
}

} // namespace Engine
