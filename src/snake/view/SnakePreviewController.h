#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class Animator;
class MeshRenderer;
} // namespace Engine

namespace UI {
class ShopSkinItemConfig;
}

namespace Snake {

/// The snake that panels show over the UI, to present a skin. They switch its object on and off themselves.
class SnakePreviewController final : public Engine::Component {
public:
    static inline Engine::Ref<SnakePreviewController> Instance;

    void Describe(Engine::Fields& fields) override;

    Engine::Animator& SnakeAnimator() const { return *_snakeAnimator; }

    /// How much of the skin is revealed, from 0 to 1.
    void InitValue(float value);
    /// The same over a second. Both callbacks run once for every material, and either may be empty.
    void SetValue(float value, const Engine::Action& onComplete, const std::function<void(float)>& onUpdate);
    void SetOutLineWidth(float width);
    /// Null changes nothing.
    void SetSkinTexture(const UI::ShopSkinItemConfig* skin);

    void CreateHat(const Engine::PrefabPtr& hat);
    void ClearHats();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Animator> _snakeAnimator;
    Engine::Ref<Engine::GameObject> _headMountPoint;
    Engine::Ref<Engine::MeshRenderer> _snakeBody;
};

} // namespace Snake
