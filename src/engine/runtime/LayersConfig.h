#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <vector>

namespace Engine {

/// `Configs/Layers`: the number of each layer by name, and for a layer those that it makes contacts with. Loading it
/// sets up Layers.
class LayersConfig final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    std::map<std::string, int> _names;
    std::map<std::string, std::vector<std::string>> _contacts;
};

} // namespace Engine
