#pragma once

#include "engine/scene/Prefab.h"
#include "levels/finish/pillars/RoadController.h"

namespace LevelElements {

class HighScoreMarkController;
class PillarController;

/// A piece of the finish's road with a row of pillars across it.
class SegmentController final : public RoadController {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(int healthPoints, Engine::Color color);
    void SetColors(Engine::Color color);
    HighScoreMarkController& SetHighScoreMark(const Engine::PrefabPtr& markPrefab) const;

    const std::vector<Engine::Ref<PillarController>>& Pillars() const { return _pillars; }
    Engine::GameObject& HighScoreMarkRoot() const { return *_highScoreMarkRoot; }
    const std::vector<Engine::Ref<Engine::GameObject>>& EffectRoots() const { return _effectRoots; }
    /// At least one of its pillars is destroyed.
    bool IsBroken() const;

private:
    std::string_view RendererField() const override { return "segmentMeshRenderer"; }

    std::vector<Engine::Ref<PillarController>> _pillars;
    Engine::Ref<Engine::GameObject> _highScoreMarkRoot;
    std::vector<Engine::Ref<Engine::GameObject>> _effectRoots;
};

} // namespace LevelElements
