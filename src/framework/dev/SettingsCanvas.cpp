/*
 * Edits four crusher and satellite speeds with sliders. Each row pairs a slider and a label with
 * the config number at the same position in Values: OnCreate copies the config into the sliders,
 * and OnChange copies the sliders back and refreshes the labels.
 */
#include "framework/dev/SettingsCanvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/configs/GameConfig.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

namespace Infrastructure {

using namespace Engine;

void SettingsCanvas::Describe(Fields& fields) {
    fields("playerSpeedSlider", _rows[0].slider)("pst", _rows[0].label);
    fields("playerRotateSpeedSlider", _rows[1].slider)("prst", _rows[1].label);
    fields("satelliteSpeedSlider", _rows[2].slider)("sst", _rows[2].label);
    fields("satelliteRotateSpeedSlider", _rows[3].slider)("srst", _rows[3].label);
    fields.Action("OnChange", this, &SettingsCanvas::OnChange);
    fields.Action("Swap", this, &SettingsCanvas::Swap);
    fields.Action("LoadLevel", this, &SettingsCanvas::LoadLevel);
}

std::array<float*, SettingsCanvas::RowCount> SettingsCanvas::Values() {
    Configs::CrusherMovementConfig& config = Resolve<ResourcesService>().GameConfig().CrusherMovementConfig;
    // The order must follow the rows bound in Describe, as row i edits entry i. The pointers lead
    // into the config itself, so writing through them takes effect there.
    return {&config.CrusherSpeedMultiplier, &config.CrusherRotateSpeed, &config.SatelliteSpeedMultiplier,
            &config.SatelliteRotateSpeed};
}

void SettingsCanvas::OnCreate() {
    for (std::size_t i = 0; i < RowCount; ++i) {
        // A notification would write the sliders that are not set yet over their values.
        _rows[i].slider->SetValueWithoutNotify(*Values()[i]);
    }
    RefreshLabels();
    _isInited = true;
}

void SettingsCanvas::OnChange() {
    // A slider may notify before OnCreate has run; filling the sliders first keeps unset positions
    // out of the config.
    if (!_isInited) {
        OnCreate();
    }
    if (Time::FrameCount() <= 1) {
        return;
    }
    for (std::size_t i = 0; i < RowCount; ++i) {
        *Values()[i] = _rows[i].slider->Value();
    }
    RefreshLabels();
}

void SettingsCanvas::RefreshLabels() const {
    for (std::size_t i = 0; i < RowCount; ++i) {
        // The g format drops trailing zeros, so 2.50 shows as 2.5.
        _rows[i].label->SetText(fmt::format("{:g}", *Values()[i]));
    }
}

void SettingsCanvas::Swap() {
    Host().SetActive(!Host().IsActiveSelf());
}

void SettingsCanvas::LoadLevel() {
    Scenes::LoadAsync(Constants::Scenes::CRUSHER);
}

} // namespace Infrastructure
