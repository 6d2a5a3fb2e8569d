#pragma once

#include "levels/styles/CustomizableElement.h"

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace LevelElements {

/// A piece of the column finish, which may light up when the snake reaches it.
class CustomizableFinish : public CustomizableElement {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void SetState(bool isLit) = 0;

protected:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

class CustomizableFinishCylinder final : public CustomizableFinish {
public:
    void Describe(Engine::Fields& fields) override;

    void SetStyle(const Configs::StyleConfig& config) override;
    void SetState(bool isLit) override;

private:
    /// Which column this is, from 0.
    int _index = 0;

    std::shared_ptr<Engine::Material> _activeMaterial;
    std::shared_ptr<Engine::Material> _inactiveMaterial;
};

class CustomizableFinishPlatform final : public CustomizableFinish {
public:
    void SetStyle(const Configs::StyleConfig& config) override;
    void SetState(bool /*isLit*/) override {}
};

} // namespace LevelElements
