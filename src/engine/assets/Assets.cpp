/*
 * Keeps one entry per asset path and hands out the same object for as long as someone holds it.
 * Loading by path fetches at once and keeps the asset; loading by reference queues a request that
 * AdvanceLoads counts down and finishes, after which the entry holds the asset only weakly. Both
 * go through Fetch, which reuses a living asset or has AssetLoader make one. File contents come
 * from the provided texts first and from the root directory second.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Types.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Engine {

namespace {

// Counted in calls of AdvanceLoads: the first takes it from 2 to 1, the second to 0, and there the
// load ends.
constexpr int FramesPerLoad = 2;
constexpr std::string_view JsonExtension = ".json";

struct Library {
    struct Entry {
        std::weak_ptr<Asset> asset;
        /// Set for what was loaded by path. What came by reference alone goes with its last holder.
        std::shared_ptr<Asset> kept;
        bool isLoading = false;
        bool isPrepared = false;
        bool hasReportedFailure = false;
    };

    std::filesystem::path root;
    std::map<std::string, std::string, std::less<>> provided;
    // Loading one asset may add entries for others while a reference to its own entry is held. A
    // `std::map` keeps such references valid; a container that moves its elements would not.
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::shared_ptr<Detail::PendingLoad>> pending;
};

Static<Library> library;

Library::Entry& EntryOf(std::string_view path) {
    const auto found = library->entries.find(path);
    return found != library->entries.end() ? found->second : library->entries[std::string(path)];
}

std::shared_ptr<Asset> Fetch(std::string_view path, Library::Entry& entry) {
    std::shared_ptr<Asset> asset = entry.asset.lock();
    if (asset) {
        return asset;
    }
    // Reached when A needs B and B needs A: the inner request finds A still loading. Without the
    // check the two would recurse without end.
    if (entry.isLoading) {
        throw ContentError(fmt::format("{}: it refers to itself", path));
    }
    entry.isLoading = true;
    try {
        asset = AssetLoader::FromFile(std::string(path));
    } catch (...) {
        // Reset on failure too, or the next attempt would be reported as a circle instead of with
        // its real cause.
        entry.isLoading = false;
        throw;
    }
    entry.isLoading = false;
    // The asset is a new object, even if an earlier one under this path had been prepared before
    // its last holder let go.
    entry.isPrepared = false;
    entry.asset = asset;
    return asset;
}

std::shared_ptr<Asset> FetchPrepared(const Detail::PendingLoad& load) {
    Library::Entry& entry = EntryOf(load.path);
    const std::shared_ptr<Asset> asset = Fetch(load.path, entry);
    if (!load.accepts(*asset)) {
        throw ContentError(fmt::format("{}: a {} is of no use here", load.path, Types::NameOf(typeid(*asset))));
    }
    if (!entry.isPrepared) {
        asset->Prepare();
        // Set only after Prepare has returned, so one that throws is tried again by the next load.
        entry.isPrepared = true;
    }
    return asset;
}

void Finish(Detail::PendingLoad& load) {
    try {
        load.asset = FetchPrepared(load);
    } catch (const std::exception& exception) {
        // The flag belongs to the path, so further loads of the same broken asset fail without
        // another log entry. `load.asset` stays null, which is how the holder sees the failure.
        if (!std::exchange(EntryOf(load.path).hasReportedFailure, true)) {
            Log::Exception(exception);
        }
    }
    // Set before the callbacks run, so that they find the load finished.
    load.isDone = true;
    Log::Shielded([&] { load.onCompleted.Raise(); });
    load.onCompleted.Clear();
}

bool IsAssetExtension(std::string_view extension) {
    return extension == JsonExtension ||
           std::ranges::count(Types::FileTypes(), extension, &Types::FileType::extension) > 0;
}

} // namespace

std::shared_ptr<Detail::PendingLoad> Detail::StartLoad(const AssetReference& reference, bool (*accepts)(const Asset&)) {
    // The queue holds the load as well, so it runs to its end even if the caller releases it.
    return library->pending.emplace_back(std::make_shared<PendingLoad>(reference.path, accepts, FramesPerLoad));
}

void Detail::ThrowWrongAssetClass(const Asset& asset, const std::type_info& wanted) {
    throw ContentError(fmt::format("{}: it is a {} where a {} is needed", asset.Path(), Types::NameOf(typeid(asset)),
                                   Types::NameOf(wanted)));
}

std::shared_ptr<Asset> Assets::LoadAny(std::string_view path) {
    Library::Entry& entry = EntryOf(path);
    // Also makes permanent an asset that was so far held by reference alone. If Fetch throws,
    // `kept` is unchanged.
    entry.kept = Fetch(path, entry);
    return entry.kept;
}

bool Assets::FileExists(std::string_view fileName) {
    std::error_code ignored;
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    return library->provided.contains(fileName) || std::filesystem::is_regular_file(library->root / fileName, ignored);
}

bool Assets::Exists(std::string_view path) {
    const auto hasFile = [&](std::string_view extension) { return FileExists(fmt::format("{}{}", path, extension)); };
    return hasFile(JsonExtension) || std::ranges::any_of(Types::FileTypes(), hasFile, &Types::FileType::extension);
}

std::vector<std::string> Assets::List() {
    // The set sorts the paths and lists one only once when several files differ just in their
    // extension. Provided texts are not included, since only the root directory is walked.
    std::set<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(library->root)) {
        if (IsAssetExtension(file.path().extension().string())) {
            paths.insert(file.path().lexically_relative(library->root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Assets::ReadFile(std::string_view fileName) {
    if (const auto found = library->provided.find(fileName); found != library->provided.end()) {
        return found->second;
    }
    // Binary mode keeps line endings and other bytes as they are in the file.
    const std::ifstream file(library->root / fileName, std::ios::binary);
    if (!file) {
        throw ContentError(fmt::format("{}: no such file can be read in {}", fileName, library->root.string()));
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json Assets::ReadJson(std::string_view path) {
    const std::string fileName = fmt::format("{}{}", path, JsonExtension);
    std::string error;
    std::optional<Json> json = Json::Parse(ReadFile(fileName), &error);
    if (!json) {
        throw ContentError(fmt::format("{}: {}", fileName, error));
    }
    return std::move(*json);
}

void Assets::Provide(std::string fileName, std::string text) {
    library->provided[std::move(fileName)] = std::move(text);
}

void Assets::SetRoot(std::string directory) {
    library->root = std::move(directory);
}

void AssetLoader::CheckPendingLoads() {
    for (const auto& load : library->pending) {
        // Keeps the asset loaded, so that the pending load later finds this same object instead of
        // making it again.
        EntryOf(load->path).kept = FetchPrepared(*load);
    }
}

void Assets::AdvanceLoads() {
    // The queue is emptied before the walk, because a callback may start new loads. Those go into
    // the fresh queue and are first counted down by the next call. The old list also keeps each
    // load alive while its callbacks run.
    for (const auto& load : std::exchange(library->pending, {})) {
        if (--load->framesLeft > 0) {
            library->pending.push_back(load);
        } else {
            Finish(*load);
        }
    }
}

} // namespace Engine
