#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"

#include <typeinfo>

namespace Engine {

namespace Detail {

struct PendingLoad {
    std::string path;
    bool (*accepts)(const Asset&) = nullptr;
    int framesLeft = 0;
    bool isDone = false;
    std::shared_ptr<Asset> asset;
    Event<> onCompleted;
};

std::shared_ptr<PendingLoad> StartLoad(const AssetReference& reference, bool (*accepts)(const Asset&));
[[noreturn]] void ThrowWrongAssetClass(const Asset& asset, const std::type_info& wanted);

} // namespace Detail

/// One load by reference. Whoever holds the load, or its result, keeps the asset usable.
template <class T>
class AssetLoad {
public:
    AssetLoad() = default;
    explicit AssetLoad(std::shared_ptr<Detail::PendingLoad> load) : _load(std::move(load)) {}

    /// Started and not released.
    bool IsValid() const { return _load != nullptr; }
    /// Over, successfully or not.
    bool IsDone() const { return _load && _load->isDone; }
    bool Succeeded() const { return _load && _load->asset; }
    /// Null unless it succeeded.
    std::shared_ptr<T> Result() const { return _load ? std::static_pointer_cast<T>(_load->asset) : nullptr; }
    void Release() { _load.reset(); }

    /// Calls `callback(load)` in the frame in which the load ends, unless `owner` has ended by then.
    template <class Callback>
    void OnCompleted(const Object* owner, Callback callback) const {
        _load->onCompleted.Add(owner, [load = std::weak_ptr(_load), callback] { callback(AssetLoad(load.lock())); });
    }

private:
    std::shared_ptr<Detail::PendingLoad> _load;
};

/// The files under `content/`, found by their path without the extension.
namespace Assets {

/// Throws ContentError. The asset stays loaded for as long as the game runs.
std::shared_ptr<Asset> LoadAny(std::string_view path);

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    const std::shared_ptr<Asset> asset = LoadAny(path);
    std::shared_ptr<T> result = std::dynamic_pointer_cast<T>(asset);
    if (!result) {
        Detail::ThrowWrongAssetClass(*asset, typeid(T));
    }
    return result;
}

/// Ends in a later frame. A failure is logged the first time, and reported through the load every time.
template <class T>
AssetLoad<T> LoadAsync(const AssetReference& reference) {
    return AssetLoad<T>(
        Detail::StartLoad(reference, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }));
}

bool Exists(std::string_view path);
bool FileExists(std::string_view fileName);
/// The path of every asset, sorted.
std::vector<std::string> List();
/// The bytes of a file that is no asset, such as "Shaders/Lit.frag". Throws ContentError.
std::string ReadFile(std::string_view fileName);
/// The JSON of an asset as written. Throws ContentError.
Json ReadJson(std::string_view path);
/// Puts `text` in the place of a file such as "Configs/GameConfig.json". For tests and tools, before it is loaded.
void Provide(std::string fileName, std::string text);

/// The runtime's side.
void SetRoot(std::string directory);
void AdvanceLoads();

} // namespace Assets

} // namespace Engine
