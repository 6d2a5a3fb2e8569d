/*
 * Drives a debug overlay whose tabs switch pages, whose labels show ad availability and whose
 * actions call the ad SDK or erase the prefs. Describe names the references, which must be filled
 * in before OnCreate hooks up the tabs and OnStart binds the labels. After that, the panel acts
 * only on clicks and actions.
 */
#include "sdk/debug/TessivarDebugPanel.h"

#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "sdk/Tessivar.h"
#include "sdk/debug/DebugLabels.h"

namespace TessivarSDK {

using namespace Engine;

namespace {

constexpr char Placement[] = "debug_panel";

void ResetSaves() {
    Prefs::DeleteAll();
    // Saved before quitting, so that the deletion is stored.
    Prefs::Save();
    Application::Quit();
}

} // namespace

void TessivarDebugPanel::LabelOfType::Describe(Fields& fields) {
    fields("type", type)("label", label);
}

void TessivarDebugPanel::Describe(Fields& fields) {
    fields("panels", _panels)("tabs", _tabs)("availabilityLabelsByType", _availabilityLabelsByType);
    fields.Action("G_ShowInterstitial", this, [](auto*) { Tessivar::ShowInterstitialVideo(Placement); });
    fields.Action("G_ShowRewardedVideo", this, [](auto*) { Tessivar::ShowRewardVideo(Placement); });
    fields.Action("G_DisplayBanner", this, [](auto*) { Tessivar::DisplayBanner(Placement); });
    fields.Action("G_HideBanner", this, [](auto*) { Tessivar::HideBanner(); });
    fields.Action("G_ValidateIntegration", this, [](auto*) { Tessivar::ValidateIntegration(); });
    fields.Action("G_ResetSaves", this, [](auto*) { ResetSaves(); });
    fields.Action("G_Close", this, [](Component* panel) { Destroy(panel->Host()); });
}

void TessivarDebugPanel::OnCreate() {
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        // The index is captured by value, so each tab keeps its own page number after the loop.
        _tabs[i]->OnClick.Add(this, [this, i] { OpenPage(i); });
    }
}

void TessivarDebugPanel::OnStart() {
    for (const LabelOfType& entry : _availabilityLabelsByType) {
        entry.label->Bind([type = entry.type] { return Tessivar::IsAdAvailable(type); });
    }
}

void TessivarDebugPanel::OpenPage(std::size_t index) {
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        // Tab i opens panel i, so both lists need the same order. An index past the last panel
        // hides them all.
        _panels[i]->SetActive(i == index);
    }
}

} // namespace TessivarSDK
