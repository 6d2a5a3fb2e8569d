#pragma once

namespace UI {

/// The key under which the screen service files a panel.
enum class UIPanelType {
    UNKNOWN,
    MAIN_MENU_PANEL,
    STAGE_FAILED_PANEL,
    STAGE_COMPLETE_PANEL,
    LEVEL_COMPLETE_PANEL,
    LEVEL_FAILED_PANEL,
    GIFT_PANEL,
    GAMEPLAY_PANEL,
    HATS_PROMO,
    TUTORIAL,
    INTERSTITIAL,
    LOAD_META_LEVEL
};

} // namespace UI
