#pragma once

#include "ui/core/UIPanel.h"
#include "ui/results/VideoOffer.h"

namespace Engine {
class Image;
}

namespace UI {

/// Offers to keep the hat picked up on the level. Either way out leads to the complete panel.
class UIHatsPromoPanel final : public UIPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void G_GetHat();
    void G_NoThanks();

private:
    void OnShow() override;
    void OnHide() override;

    Engine::Ref<UIRewardeButtonView> _rewardedButton;
    Engine::Ref<Engine::Image> _hatRenderIcon;
    Engine::Ref<Engine::GameObject> _noThanksButton;
    VideoOffer _offer;
};

} // namespace UI
