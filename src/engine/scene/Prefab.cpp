/*
 * Turns a template's JSON into a tree of nodes with nesting and overrides already worked in.
 * ReadNode starts from a copy of the base template's root, if one is named, and Apply lays the
 * JSON's own fields over it; children go back through ReadNode. Nodes and component data are
 * shared between templates, so a change copies the piece, edits the copy and swaps the pointer in
 * its owner. The `place` handed down lets a failure name the file and the object.
 */
#include "engine/scene/Prefab.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Types.h"
#include "engine/scene/PrefabNode.h"

#include <fmt/core.h>

#include <cctype>

namespace Engine {

namespace {

using Node = Prefab::Node;

struct Repeat {
    void Describe(Fields& fields) { fields("count", count)("step", step); }

    int count = 1;
    Vector3 step;
};

Node ReadNode(const Json& json, const std::string& place, const std::string& defaultName);

// Merges by field name: a value given here replaces the inherited one whole, and the other fields
// stay. {"b": [3]} over {"a": 1, "b": [1, 2]} gives {"a": 1, "b": [3]}. Null takes an inherited
// component away.
void ApplyComponent(Node& node, const std::string& key, const Json& fields, const std::string& place) {
    const auto existing = std::ranges::find(node.components, key, &Node::ComponentData::key);
    if (fields.IsNull() && existing != node.components.end()) {
        node.components.erase(existing);
        return;
    }
    Node::ComponentData data =
        existing != node.components.end() ? **existing : Node::ComponentData{key, Json::Object()};
    // Messages about this component now point to the JSON that changed it last.
    data.place = fmt::format("{}: {}", place, key);
    const Slot slot = Slot::Reading(fields, data.place);
    slot.ExpectObject();
    for (const auto& [name, value] : fields.Members()) {
        if (name == "enabled") {
            Transfer(slot.Member(name), data.isEnabled);
        } else {
            AssetLoader::ShareInlineAssets(data.fields.At(name) = value);
        }
    }
    // An inherited component keeps its position in the list; a new key goes to the end.
    auto shared = std::make_shared<const Node::ComponentData>(std::move(data));
    (existing != node.components.end() ? *existing : node.components.emplace_back()) = std::move(shared);
}

void AddChildren(Node& node, const Slot& list, const std::string& place) {
    for (std::size_t i = 0; i < list.ListSize(0); ++i) {
        const Slot item = list.Item(i);
        item.ExpectObject();
        const Json& name = item.Source()["name"];
        const std::string label = name.IsString() ? name.AsString() : fmt::format("children[{}]", i);
        // Only the first step down gets the colon: a child Gate of Scenes/Game is "Scenes/Game:
        // Gate", and its child Lamp is "Scenes/Game: Gate/Lamp".
        const char* separator = place.find(':') == std::string::npos ? ": " : "/";
        Node child = ReadNode(item.Source(), place + separator + label, "Object");
        Repeat repeat;
        if (item.Source().Find("repeat")) {
            Transfer(item.Member("repeat"), repeat);
        }
        // Each copy is measured from here, not from the one before: x = 1 with a step of 2 and a
        // count of 3 gives 1, 3 and 5. The copies share their children and component data. A count
        // of zero or less adds none.
        const Vector3 start = child.position;
        for (int copy = 0; copy < repeat.count; ++copy) {
            child.position = start + repeat.step * static_cast<float>(copy);
            node.children.push_back(std::make_shared<const Node>(child));
        }
    }
}

/// The child indexes that lead to the nearest descendant of this name; empty when there is none.
std::vector<std::size_t> RouteTo(const Node& top, std::string_view name) {
    // Breadth first, so a nearer object wins over a deeper one. The queue grows while it is read,
    // hence the index instead of an iterator.
    std::vector<std::pair<const Node*, std::vector<std::size_t>>> queue{{&top, {}}};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Node& node = *queue[next].first;
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            std::vector<std::size_t> route = queue[next].second;
            route.push_back(i);
            if (node.children[i]->name == name) {
                return route;
            }
            queue.emplace_back(node.children[i].get(), std::move(route));
        }
    }
    return {};
}

/// The descendant at `path`, after copying it and those on the way so that it can be changed; null when there is none.
Node* Unshare(Node& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* node = &top;
    // For "A/B" this copies the way to the nearest A, and the call at the end goes on from there
    // to B; no other A is tried. Copies keep the order of their children, so the indexes hold all
    // the way down.
    for (const std::size_t index : RouteTo(top, path.substr(0, slash))) {
        const auto copy = std::make_shared<Node>(*node->children[index]);
        node->children[index] = copy;
        node = copy.get();
    }
    if (node == &top) {
        return nullptr;
    }
    return slash == std::string_view::npos ? node : Unshare(*node, path.substr(slash + 1));
}

void Apply(Node& node, const Json& json, const std::string& place) {
    const Slot slot = Slot::Reading(json, place);
    slot.ExpectObject();
    for (const auto& [key, value] : json.Members()) {
        const Slot member = slot.Member(key);
        // The cast matters: isupper is undefined for negative values, which a plain char can have
        // outside ASCII.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyComponent(node, key, value, place);
        } else if (key == "name") {
            Transfer(member, node.name);
        } else if (key == "active") {
            Transfer(member, node.isActive);
        } else if (key == "position") {
            Transfer(member, node.position);
        } else if (key == "scale") {
            Transfer(member, node.scale);
        } else if (key == "rotation") {
            Vector3 angles;
            Transfer(member, angles);
            node.rotation = Quaternion::Euler(angles);
        } else if (key == "layer") {
            node.layer = Layers::Find(value.AsString());
            if (node.layer < 0) {
                member.Fail("there is no layer " + value.ToString());
            }
        } else if (key == "children") {
            AddChildren(node, member, place);
        } else if (key != "template" && key != "overrides" && key != "repeat" && key != "note") {
            // Of the keys let through, "template" is read by ReadNode, "repeat" by AddChildren and
            // "overrides" below; "note" is skipped.
            member.Fail("there is no such field");
        }
    }
    // Comes after the other fields, so that an override also reaches children added by this same
    // JSON. Overrides run in turn: one that renames an object changes what later paths find.
    for (const auto& [path, changes] : json["overrides"].Members()) {
        Node* target = Unshare(node, path);
        if (!target) {
            slot.Member("overrides").Fail(fmt::format("there is no object \"{}\"", path));
        }
        Apply(*target, changes, fmt::format("{}: overrides.{}", place, path));
    }
}

Node ReadNode(const Json& json, const std::string& place, const std::string& defaultName) {
    Node node{defaultName};
    if (json.Find("template")) {
        PrefabPtr base;
        const Slot slot = Slot::Reading(json, place);
        Transfer(slot.Member("template"), base);
        if (!base) {
            slot.Fail("the template is empty");
        }
        // Replaces the default name too, so an unnamed child takes the name of its template. Only
        // this node is copied; its children and component data are still the template's.
        node = base->Root();
    }
    Apply(node, json, place);
    return node;
}

} // namespace

void Prefab::ReadJson(const Json& json) {
    // Assigned only once the whole tree has been read, so a failure leaves the former root in
    // place.
    _root = std::make_shared<const Node>(ReadNode(json, Path(), Name()));
}

// Makes a passing instance of each component's class, without reading its fields, because the
// filter tests a real object for its bases and interfaces.
bool Prefab::RootHas(bool (*filter)(Object&)) const {
    return std::ranges::any_of(_root->components, [&](const auto& data) {
        const std::unique_ptr<Object> component = Types::Create(data->ClassName());
        return component && filter(*component);
    });
}

} // namespace Engine
