#pragma once

namespace UI {

/// The key under which the screen service files a popup.
enum class UIPopupType {
    UNKNOWN,
    HATS_PROMO,
    CRUSHER_UPGRADES,
    NEXT_LEVEL,
    MEN_REGENERATED,
    WON_HAT_REWARD,
    WON_SKIN_REWARD,
    DOUBLE_CURRENCY,
    SETTINGS
};

} // namespace UI
