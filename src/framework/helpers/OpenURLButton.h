#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Infrastructure {

/// Opens an address when the button that is bound to its OnClick is tapped.
class OpenURLButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& URL() const { return _urlAndroid; }
    void OnClick();

private:
    std::string _urlAndroid;
    /// Empty reports nothing.
    std::string _metricsEventName;
};

} // namespace Infrastructure
