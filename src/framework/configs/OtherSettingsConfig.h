#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace Configs {

/// The base addresses of the support form.
struct OtherSettingsConfig {
    std::string IOSSupportFormUrl;
    std::string AndroidSupportFormUrl;

    void Describe(Engine::Fields& fields);
};

} // namespace Configs
