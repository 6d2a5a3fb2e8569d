/*
 * Turns loaded layer content into the global state of Layers: Describe binds the two maps, then
 * OnLoaded registers the names and allows the listed contacts, throwing on a bad number or unknown
 * name.
 */
#include "engine/runtime/LayersConfig.h"

#include "engine/assets/Fields.h"

namespace Engine {

void LayersConfig::Describe(Fields& fields) {
    fields("names", _names)("contacts", _contacts);
}

void LayersConfig::OnLoaded() {
    for (const auto& [name, layer] : _names) {
        if (layer < 0 || layer >= Layers::Count) {
            throw std::out_of_range("names." + name + ": layers are numbered from 0 to 31");
        }
        Layers::SetName(layer, name);
    }
    const auto layerOf = [this](const std::string& name) {
        // Checked first because operator[] would add a missing name as layer 0.
        if (!_names.contains(name)) {
            throw std::out_of_range("contacts: there is no layer \"" + name + "\"");
        }
        return _names[name];
    };
    for (const auto& [name, others] : _contacts) {
        for (const std::string& other : others) {
            Layers::AllowContacts(layerOf(name), layerOf(other));
        }
    }
}

} // namespace Engine
