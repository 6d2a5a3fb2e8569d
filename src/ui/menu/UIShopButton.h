#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// The menu's way into the shop. It wears a mark while the player can afford something there.
class UIShopButton final : public Engine::Component {
public:
    static bool ShouldEnableExclamationMark();

    void Describe(Engine::Fields& fields) override;

    void RefreshNotification();
    void G_OpenShop();

private:
    Engine::Ref<Engine::GameObject> _shopNotification;
};

} // namespace UI
