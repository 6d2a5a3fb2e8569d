#pragma once

#include "ui/core/UIPopup.h"

namespace Crusher {

class CrusherUIUpgradeView;

/// The arena's upgrades, shown while the snake stands on the upgrades point.
class CrusherUpgradesPopup final : public UI::UIPopup {
public:
    void Describe(Engine::Fields& fields) override;

    const std::vector<Engine::Ref<CrusherUIUpgradeView>>& UpgradeViews() const { return _upgradeViews; }
    /// Initialises every row and gives it its look.
    void InitViews();
    /// Rows that the player can pay for show their price, the others offer a video.
    void RefreshUpgradesLogic();

private:
    void OnShow() override;
    void OnHide() override;

    std::vector<Engine::Ref<CrusherUIUpgradeView>> _upgradeViews;
};

} // namespace Crusher
