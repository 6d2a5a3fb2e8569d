/*
 * Keeps the table that turns class names in content into factories, and types into names. Register
 * fills it, keyed by NameOf, and Create looks a name up there. NameOf also works for types that
 * were never registered and remembers each name it works out.
 */
#include "engine/assets/Types.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"

#include <map>
#include <stdexcept>
#include <typeindex>

namespace Engine::Types {

namespace {

struct Entry {
    const std::type_info* type = nullptr;
    Factory factory = nullptr;
};

struct Registry {
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::type_index, std::string> names;
    std::vector<FileType> fileTypes;
};

Static<Registry> registry;

} // namespace

void Register(const std::type_info& type, Factory factory, std::string_view extension) {
    const auto [entry, isNew] = registry->entries.try_emplace(NameOf(type), Entry{&type, factory});
    // Registering the same class again changes nothing, but two types that share a short name
    // clash, since the namespace is dropped.
    if (*entry->second.type != type) {
        throw std::logic_error("two registered classes are called " + entry->first);
    }
    if (isNew && !extension.empty()) {
        registry->fileTypes.push_back({std::string(extension), factory});
    }
}

std::unique_ptr<Object> Create(std::string_view name) {
    const auto found = registry->entries.find(name);
    return std::unique_ptr<Object>(found == registry->entries.end() ? nullptr : found->second.factory());
}

const std::string& NameOf(const std::type_info& type) {
    std::string& name = registry->names[type];
    if (name.empty()) {
        name = TypeName(type);
        // Cuts "Engine::Gate" to "Gate". Without a colon, rfind gives npos, npos + 1 wraps to 0,
        // and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry->entries) {
        names.push_back(name);
    }
    return names;
}

const std::vector<FileType>& FileTypes() {
    return registry->fileTypes;
}

} // namespace Engine::Types
