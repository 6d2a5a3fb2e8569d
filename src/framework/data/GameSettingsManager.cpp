/*
 * Keeps the vibration switch in the preferences, on until the player turns it off, and saves each
 * change to disk at once.
 */
#include "framework/data/GameSettingsManager.h"

#include "engine/storage/Prefs.h"

namespace Infrastructure::GameSettingsManager {

namespace {

constexpr char VibroKey[] = "IsVibroEnabled";

}

bool IsVibroEnabled() {
    return Engine::Prefs::GetInt(VibroKey, 1) > 0;
}

void SetIsVibroEnabled(bool isEnabled) {
    Engine::Prefs::SetInt(VibroKey, isEnabled ? 1 : 0);
    Engine::Prefs::Save();
}

} // namespace Infrastructure::GameSettingsManager
