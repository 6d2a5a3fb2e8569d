#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class Text;
}

namespace TessivarSDK {

/// The mediation adapters that the build carries: the asset "MediationInfo".
struct MediationInfo final : Engine::Asset {
    struct Info {
        std::string Name;
        std::string Value;

        void Describe(Engine::Fields& fields);
    };

    std::vector<Info> Data;

    void Describe(Engine::Fields& fields) override;
};

/// One row of a settings page.
class MediationPanelData final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(std::string_view title, std::string_view value);

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _value;
};

/// A page of rows that shows one part of the settings.
class AbstractDebugSettingsPanel : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void Initialize() = 0;

protected:
    Engine::GameObject& AddRow(std::string_view title, std::string_view value = {});
    void AddSecret(std::string_view title, std::string_view secret);
    void AddSwitch(std::string_view title, bool isOn);

private:
    /// With a MediationPanelData, and a BoolData whose two objects start inactive.
    Engine::PrefabPtr _row;
};

class DebugSettingsPanel final : public AbstractDebugSettingsPanel {
public:
    enum class Page {
        Analytics,
        Advertising,
        PrivacyPolicy,
        Mediation,
        Metrics,
        Attribution,
        Social,
        PlayAnalytics,
        RemoteServices
    };

    void Describe(Engine::Fields& fields) override;
    void Initialize() override;

private:
    Page _page = Page::Analytics;
};

/// Holds the settings pages for as long as it is enabled.
class SettingsDebugInfo final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::GameObject> _spawnTransform;
    std::vector<Engine::PrefabPtr> _debugSettingsPanels;
    std::vector<Engine::Ref<Engine::GameObject>> _createdSettingsPanel;
};

} // namespace TessivarSDK
