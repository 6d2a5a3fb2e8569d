#pragma once

#include "framework/data/GameEnums.h"
#include "ui/widgets/ButtonAction.h"

namespace UI {

/// Leaves for the scene of a game mode.
class UISwitchSceneButton final : public ButtonAction {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Button_OnClick() override;

    Infrastructure::GameType _gameType = Infrastructure::GameType::Zanthor;
};

} // namespace UI
