#pragma once

#include "engine/assets/Asset.h"

#include <string_view>

namespace Engine {

/// Makes assets from their files. The rest of the engine goes through Assets, which remembers them.
class AssetLoader {
public:
    /// The class of a JSON file that names none.
    static constexpr std::string_view DefaultClass = "Prefab";

    static std::shared_ptr<Asset> FromFile(const std::string& path);
    /// `place` stands in for the path of an asset that is written inside another file.
    static std::shared_ptr<Asset> FromJson(const Json& json, const std::string& place, std::string_view defaultClass);

    /// Throws the ContentError that any load by reference now under way would fail with. They still end later.
    static void CheckPendingLoads();

    /// Gives every object within `json` a place to remember the asset that it may turn out to describe. Copies of it
    /// share that place, so all the instances of a template share its meshes and materials.
    static void ShareInlineAssets(const Json& json);

    struct InlineAsset {
        std::shared_ptr<Object> asset;
    };
};

} // namespace Engine
