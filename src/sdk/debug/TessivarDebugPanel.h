#pragma once

#include "engine/scene/Component.h"
#include "sdk/advertising/AdType.h"

namespace Engine {
class Button;
}

namespace TessivarSDK {

class AvailabilityLabel;

/// The developer overlay's pages, and its buttons for trying out ads.
class TessivarDebugPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OpenPage(std::size_t index);

private:
    struct LabelOfType {
        AdType type = AdType::None;
        Engine::Ref<AvailabilityLabel> label;

        void Describe(Engine::Fields& fields);
    };

    void OnCreate() override;
    void OnStart() override;

    std::vector<Engine::Ref<Engine::GameObject>> _panels;
    /// One for each page.
    std::vector<Engine::Ref<Engine::Button>> _tabs;
    std::vector<LabelOfType> _availabilityLabelsByType;
};

} // namespace TessivarSDK
