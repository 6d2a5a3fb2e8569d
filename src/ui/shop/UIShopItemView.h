#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/store/ShopItemConfig.h"

namespace Engine {
class Image;
}

namespace UI {

/// One skin or hat in the shop: locked, owned or worn.
class UIShopItemView final : public Engine::Component {
public:
    static inline Engine::Event<const ShopItemPtr&> OnPicked;

    void Describe(Engine::Fields& fields) override;

    void Init(ShopItemPtr config);
    void RefreshView();
    bool IsPurchased() const;

    /// Puts an owned item on. The hat that is on comes off.
    void G_Pick();
    /// Owns it and puts it on.
    void Purchase();
    void BlinkLockIcon();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsWorn() const;

    Engine::Ref<Engine::GameObject> _activeView;
    Engine::Ref<Engine::GameObject> _lockedview;
    Engine::Ref<Engine::GameObject> _selectionView;
    Engine::Ref<Engine::Image> _lockIcon;
    Engine::Ref<Engine::Image> _icon;
    Engine::Color _highLight;
    Engine::Color _normal;
    ShopItemPtr _config;
};

} // namespace UI
