/*
 * Builds the settings pages of the debug panel. When SettingsDebugInfo is enabled it creates each
 * page from its prefab and calls Initialize, which reads the current settings and adds one row
 * after another. When it is disabled it destroys the pages, so the next enable shows fresh values.
 * The rows are not updated in between.
 */
#include "sdk/debug/SettingsDebugInfo.h"

#include "device/Masked.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/debug/DebugControls.h"

namespace TessivarSDK {

using namespace Engine;

namespace {

/// A page's heading, in words.
std::string Title(DebugSettingsPanel::Page page) {
    using enum DebugSettingsPanel::Page;
    // Only headings of more than one word need a case; the others use the enumerator's own name,
    // such as "Mediation".
    switch (page) {
    case PrivacyPolicy:
        return "Privacy policy";
    case PlayAnalytics:
        return "Play analytics";
    case RemoteServices:
        return "Remote services";
    default:
        return EnumName(page);
    }
}

std::string_view WithoutScheme(std::string_view link) {
    const std::size_t end = link.find("://");
    return end == std::string_view::npos ? link : link.substr(end + 3);
}

} // namespace

void MediationInfo::Info::Describe(Fields& fields) {
    fields("name", Name)("value", Value);
}

void MediationInfo::Describe(Fields& fields) {
    fields("data", Data);
}

void MediationPanelData::Describe(Fields& fields) {
    fields("title", _title)("value", _value);
}

void MediationPanelData::Init(std::string_view title, std::string_view value) {
    _title->SetText(title);
    _value->SetText(value);
}

void AbstractDebugSettingsPanel::Describe(Fields& fields) {
    fields("row", _row);
}

// The row's object is returned so that a caller can reach its other components, as AddSwitch does
// with BoolData. Rows without a switch never initialize theirs, so neither of its two objects is
// switched on.
GameObject& AbstractDebugSettingsPanel::AddRow(std::string_view title, std::string_view value) {
    auto& row = Instantiate<MediationPanelData>(_row, &Host());
    row.Init(title, value);
    return row.Host();
}

// The value passes through Device::Masked before a row receives it. Rows for keys and tokens
// belong here, not in a direct call of AddRow.
void AbstractDebugSettingsPanel::AddSecret(std::string_view title, std::string_view secret) {
    AddRow(title, Device::Masked(secret));
}

void AbstractDebugSettingsPanel::AddSwitch(std::string_view title, bool isOn) {
    AddRow(title).RequireComponent<BoolData>().Initialize(isOn);
}

void DebugSettingsPanel::Describe(Fields& fields) {
    // The row prefab is a private field of the base class. Without this call it would not be
    // described, and AddRow would have nothing to create rows from.
    AbstractDebugSettingsPanel::Describe(fields);
    fields("page", _page);
}

void DebugSettingsPanel::Initialize() {
    const Settings& settings = Tessivar::GetSettings();
    AddRow(Title(_page));
    // A new Page value needs a case here, or its page shows the heading alone.
    switch (_page) {
    case Page::Analytics:
        AddSwitch("Legacy events", settings.Analytics.UseLegacyEventSystem);
        // This row and the next are constants and do not reflect a setting.
        AddSwitch("Social", true);
        AddSwitch("Play analytics", true);
        AddSwitch("Metrics", settings.Analytics.IsMetricsEnabled);
        AddSwitch("Attribution", settings.Analytics.IsAttributionEnabled);
        AddSwitch("Remote services", settings.Analytics.IsRemoteEnabled);
        break;
    case Page::Advertising:
        AddSwitch("Editor ads", settings.Advertising.IsEditorAdsEnabled);
        AddSwitch("Mediation", settings.Advertising.IsMediationEnabled);
        AddSwitch("Second mediation", settings.Advertising.IsAltMediationEnabled);
        AddSwitch("Rewarded video", settings.Advertising.IsAdTypeEnabled(AdType::RewardedVideo));
        AddSwitch("Interstitial", settings.Advertising.IsAdTypeEnabled(AdType::Interstitial));
        AddSwitch("Banner", settings.Advertising.IsAdTypeEnabled(AdType::Banner));
        break;
    case Page::PrivacyPolicy:
        AddSwitch("Consent popup", settings.PrivacyPolicy.IsPrivacyPolicyEnabled);
        // The scheme adds nothing for a reader, and without it the address fits beside its label.
        AddRow("Link", WithoutScheme(settings.PrivacyPolicy.AndroidPrivacyPolicyLink));
        break;
    case Page::Mediation:
        AddSecret("App key", settings.Mediation.MediationAndroidAppKey);
        AddSecret("Partner app id", settings.Mediation.PartnerAndroidAppId);
        // `info` is declared in the loop's own initializer so that the asset stays alive while its
        // Data is walked; a temporary inside the range expression could be gone before the first
        // row.
        for (const auto info = Assets::Load<MediationInfo>("MediationInfo"); const auto& adapter : info->Data) {
            AddRow(adapter.Name, adapter.Value);
        }
        break;
    case Page::Metrics:
        AddSecret("API key", settings.Metrics.MetricsApiKey);
        break;
    case Page::Attribution:
        AddSecret("Developer key", settings.Attribution.AttributionAndroidDevKey);
        break;
    case Page::Social:
        AddRow("App name", settings.Social.AppName);
        AddSecret("App id", settings.Social.AppId);
        AddSecret("Client token", settings.Social.ClientToken);
        break;
    case Page::PlayAnalytics:
        AddSecret("Game key", settings.PlayAnalytics.AndroidGameKey);
        AddSecret("Secret key", settings.PlayAnalytics.AndroidSecretKey);
        break;
    // This page consists of its heading.
    case Page::RemoteServices:
        break;
    }
}

void SettingsDebugInfo::Describe(Fields& fields) {
    fields("spawnTransform", _spawnTransform)("debugSettingsPanels", _debugSettingsPanels);
}

void SettingsDebugInfo::OnEnable() {
    for (const PrefabPtr& prefab : _debugSettingsPanels) {
        auto& page = Instantiate<AbstractDebugSettingsPanel>(prefab, _spawnTransform.Get());
        // Called here and not from a start callback, so the rows exist as soon as the page does.
        page.Initialize();
        _createdSettingsPanel.emplace_back(page.Host());
    }
}

void SettingsDebugInfo::OnDisable() {
    // The list is emptied as it is taken, so a later disable does not destroy the same pages
    // again. The loop keeps the old list alive until it ends.
    for (const Ref<GameObject>& page : std::exchange(_createdSettingsPanel, {})) {
        Destroy(*page);
    }
}

} // namespace TessivarSDK
