/*
 * Turns a file or a piece of JSON into a finished asset. A file type with its own extension is
 * tried first and reads raw bytes; otherwise the JSON is laid over its templates, which may also
 * supply the class, and the object made from that class reads its fields. In both cases the path
 * is set before reading and OnLoaded comes last, with errors from these steps rethrown under the
 * asset's name.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Types.h"

#include <fmt/core.h>

namespace Engine {

namespace {

constexpr int MaxTemplateDepth = 16;

// Only objects are merged key by key; a list or a plain value is replaced whole. Laying {"a":
// {"x": 3}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 3, "y": 2}}.
void Merge(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) {
        Json& target = base.At(key);
        if (target.IsObject() && value.IsObject()) {
            Merge(target, value);
        } else {
            target = value;
        }
    }
}

/// `json` laid over the files that it starts from.
Json WithTemplates(const Json& json, const std::string& place, int depth = 0) {
    const Json* base = json.Find("template");
    if (!base) {
        return json;
    }
    // The depth starts at 0, so 17 templates in a chain pass and an eighteenth is taken for a
    // circle.
    if (depth > MaxTemplateDepth) {
        throw ContentError(place + ": its templates go round in a circle");
    }
    if (!Assets::Exists(base->AsString())) {
        throw ContentError(fmt::format("{}: template: there is no {}", place, base->ToString()));
    }
    // The template's own templates are resolved first, so the nearer file wins over the one
    // further away.
    Json merged = WithTemplates(Assets::ReadJson(base->AsString()), place, depth + 1);
    Merge(merged, json);
    merged.Erase("template");
    return merged;
}

// Null when the object is missing or is no asset, which FromJson reports as an unknown class.
std::shared_ptr<Asset> AsAsset(std::unique_ptr<Object> object) {
    return std::dynamic_pointer_cast<Asset>(std::shared_ptr<Object>(std::move(object)));
}

/// Runs a step of loading so that whatever it throws names the file.
template <class Step>
void Naming(const std::string& place, Step step) {
    try {
        step();
    } catch (const std::exception& exception) {
        const std::string_view message = exception.what();
        // A message that already starts with the place is not given it twice.
        throw ContentError(message.starts_with(place) ? std::string(message) : fmt::format("{}: {}", place, message));
    }
}

} // namespace

std::string Asset::Name() const {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name. In "Configs/GameConfig" the slash is at 7 and the name starts at 8.
    return _path.substr(_path.rfind('/') + 1);
}

void Asset::ReadJson(const Json& json) {
    Transfer(Slot::Reading(json, _path), *this);
}

std::shared_ptr<Asset> AssetLoader::FromFile(const std::string& path) {
    for (const Types::FileType& type : Types::FileTypes()) {
        if (Assets::FileExists(path + type.extension)) {
            const std::shared_ptr<Asset> asset = AsAsset(std::unique_ptr<Object>(type.factory()));
            asset->_path = path;
            Naming(path, [&] {
                asset->ReadFile(Assets::ReadFile(path + type.extension));
                asset->OnLoaded();
            });
            return asset;
        }
    }
    return FromJson(Assets::ReadJson(path), path, DefaultClass);
}

std::shared_ptr<Asset> AssetLoader::FromJson(const Json& json, const std::string& place,
                                             std::string_view defaultClass) {
    const Json merged = WithTemplates(json, place);
    const std::string_view className = merged.Find("class") ? merged["class"].AsString() : defaultClass;
    const std::shared_ptr<Asset> asset = AsAsset(Types::Create(className));
    if (!asset) {
        throw ContentError(fmt::format("{}: class: there is no asset class \"{}\"", place, className));
    }
    asset->_path = place;
    Naming(place, [&] {
        // An object template has rules of its own for starting from another.
        asset->ReadJson(className == DefaultClass ? json : merged);
        asset->OnLoaded();
    });
    return asset;
}

void AssetLoader::ShareInlineAssets(const Json& json) {
    // An existing place is kept, so that a second call does not part the copies that already share
    // it.
    if (json.IsObject() && !json.attachment) {
        json.attachment = std::make_shared<InlineAsset>();
    }
    for (const Json& item : json.Items()) {
        ShareInlineAssets(item);
    }
    for (const Json::Member& member : json.Members()) {
        ShareInlineAssets(member.value);
    }
}

} // namespace Engine
