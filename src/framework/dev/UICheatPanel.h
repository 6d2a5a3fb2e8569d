#pragma once

#include "engine/scene/Component.h"

namespace Infrastructure {

/// The runner's cheat buttons.
class UICheatPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void G_GetMoney();
    /// Wins the run in progress.
    void TriggerNextLevel();
};

} // namespace Infrastructure
