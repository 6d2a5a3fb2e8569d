#pragma once

#include "ui/gameplay/UIGamePlayPanel.h"

namespace LevelElements {

/// The panel on which the finishes show their offers; null while another one is current.
UI::UIGamePlayPanel* CurrentGameplayPanel();
/// Brings it back, as after an ad, and returns it.
UI::UIGamePlayPanel* ShowGameplayPanel();

} // namespace LevelElements
