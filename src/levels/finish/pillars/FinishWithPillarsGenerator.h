#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Configs {
struct SecondFinishConfig;
}

namespace LevelElements {

class BossPlatformController;
class RoadController;
class SegmentController;

/// The row of the pillars finish: plain road, segments with pillars, the boss's platform. A template holds the row
/// under `segmentsRoot`, laid out as Generate would.
class FinishWithPillarsGenerator final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Gives the pieces their colours, and the pillars the hit points for the number of bosses reached so far.
    void Initialize(const Configs::SecondFinishConfig& config);
    /// Lays the row out afresh. For authoring: a finish that is in play keeps to the pieces it began with.
    void Generate();

    int FinishSegmentsCount() const { return _finishSegmentsCount; }
    const std::vector<Engine::Ref<SegmentController>>& SegmentControllers() const { return _segmentControllers; }
    LevelElements::BossPlatformController& BossPlatformController() const { return *_bossBossPlatformController; }

private:
    void OnLoaded() override { CollectPieces(); }

    void CollectPieces();
    void SetUpPieces(float firstHealthPoints);
    /// `piece` counts from 1 along the whole row.
    Engine::Color GetColor(int piece) const;

    Engine::PrefabPtr _segmentPrefab;
    Engine::PrefabPtr _roadPrefab;
    Engine::PrefabPtr _bossPlatformPrefab;
    int _finishSegmentsCount = 0;
    int _roadSegmentsCount = 0;
    Engine::Ref<Engine::GameObject> _segmentsRoot;
    Engine::Ref<Engine::GameObject> _startPoint;
    /// The length of a piece.
    float _offset = 0.0f;
    Engine::Gradient _colorGradient;
    /// From one segment to the next.
    float _healthPointsMultiplier = 1.0f;
    float _startHealthPoints = 1.0f;

    std::vector<Engine::Ref<SegmentController>> _segmentControllers;
    std::vector<Engine::Ref<RoadController>> _roadControllers;
    Engine::Ref<LevelElements::BossPlatformController> _bossBossPlatformController;
};

} // namespace LevelElements
