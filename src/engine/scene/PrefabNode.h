#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Prefab.h"

namespace Engine {

/// One object of a template with all nesting and overrides worked in. What an override leaves alone is shared with
/// the template that it comes from, so a level of many copies stays small.
struct Prefab::Node {
    struct ComponentData {
        /// The class, with "#2" and so on for further components of it.
        std::string key;
        Json fields;
        bool isEnabled = true;
        /// For messages: the file and the object.
        std::string place;

        std::string_view ClassName() const { return std::string_view(key).substr(0, key.find('#')); }
    };

    std::string name;
    bool isActive = true;
    int layer = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;
    std::vector<std::shared_ptr<const ComponentData>> components;
    std::vector<std::shared_ptr<const Node>> children;
};

} // namespace Engine
