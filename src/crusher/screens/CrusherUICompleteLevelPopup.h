#pragma once

#include "ui/core/UIPopup.h"

namespace Crusher {

/// The way on to the next arena, shown while the snake stands on the next-level point. Its button wins the arena, and
/// the next one is loaded when the splash that covers the change has ended.
class CrusherUICompleteLevelPopup final : public UI::UIPopup {
public:
    static constexpr float LEVEL_CHANGE_DURATION = 0.0f;

    void Describe(Engine::Fields& fields) override;

    /// Acts once for each arena.
    void OnButton();

private:
    void LoadNextArena(Engine::Vector3 standingPosition);
    void OnArenaLoaded_Handler();

    bool _isClickable = true;
};

} // namespace Crusher
