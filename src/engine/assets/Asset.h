#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Engine {

class Fields;
class Json;

/// One file under `content/`, held by `std::shared_ptr`. A JSON asset names its class under "class", and may start
/// from another file under "template". A field that takes an asset takes its path, or the same JSON written in place.
/// An asset that is copied is a runtime copy: its records are its own, the assets it refers to are shared.
class Asset : public Object {
public:
    /// "Configs/GameConfig".
    const std::string& Path() const { return _path; }
    /// "GameConfig".
    std::string Name() const;

    virtual void Describe(Fields&) {}
    /// Called once the fields are set. Throws ContentError, or any exception, when they make no sense together.
    virtual void OnLoaded() {}
    /// For an asset whose file is not JSON.
    virtual void ReadFile(std::string /*bytes*/) {}
    /// For a JSON asset; sets the fields of Describe unless overridden.
    virtual void ReadJson(const Json& json);
    /// Loads and checks what would otherwise wait for first use. Part of a load by reference.
    virtual void Prepare() {}

private:
    friend class AssetLoader;

    std::string _path;
};

/// Names an asset without loading it. In content, its path; "" or null is an empty reference.
struct AssetReference {
    std::string path;

    bool IsEmpty() const { return path.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

} // namespace Engine
