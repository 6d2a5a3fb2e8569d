#pragma once

/// The player's saved settings.
namespace Infrastructure::GameSettingsManager {

bool IsVibroEnabled();
void SetIsVibroEnabled(bool isEnabled);

} // namespace Infrastructure::GameSettingsManager
