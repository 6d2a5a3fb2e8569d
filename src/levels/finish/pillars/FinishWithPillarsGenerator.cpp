/*
 * Builds the finish row and hands out its colours and hit points. CollectPieces finds the pieces
 * under the root and fills the lists that SetUpPieces then walks, so it has to come first, both
 * after loading and after Generate has placed new pieces. Initialize relies on the lists from
 * loading and replaces the authoring hit points with those from the config.
 */
#include "levels/finish/pillars/FinishWithPillarsGenerator.h"

#include "engine/assets/Fields.h"
#include "framework/configs/SecondFinishConfig.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/helpers/Extensions.h"
#include "levels/finish/boss/BossPlatformController.h"
#include "levels/finish/pillars/SegmentController.h"

using namespace Engine;

namespace LevelElements {

void FinishWithPillarsGenerator::Describe(Fields& fields) {
    fields("segmentPrefab", _segmentPrefab)("roadPrefab", _roadPrefab)("bossPlatformPrefab", _bossPlatformPrefab);
    fields("finishSegmentsCount", _finishSegmentsCount)("roadSegmentsCount", _roadSegmentsCount);
    fields("segmentsRoot", _segmentsRoot)("startPoint", _startPoint)("offset", _offset);
    fields("colorGradient", _colorGradient)("healthPointsMultiplier", _healthPointsMultiplier);
    fields("startHealthPoints", _startHealthPoints);
}

void FinishWithPillarsGenerator::Initialize(const Configs::SecondFinishConfig& config) {
    const std::vector<int>& table = config.FinishInitialHealthPoints;
    const int bosses = Infrastructure::TinyPlayerData::FinishCompleteCounter();
    // Past the table's end the last entry goes on counting: with 3 entries, 5 bosses read entry 2.
    // An empty table throws.
    SetUpPieces(static_cast<float>(table.at(Math::Clamp(bosses, 0, static_cast<int>(table.size()) - 1))));
}

void FinishWithPillarsGenerator::Generate() {
    // Old pieces left under the root would be counted by CollectPieces along with the new ones.
    Infrastructure::TransformEx::ClearChildrenInEditor(*_segmentsRoot);
    const auto place = [this](const PrefabPtr& prefab, float pieces) {
        Instantiate(prefab, _startPoint->Position() + Vector3::Forward * (pieces * _offset), {}, _segmentsRoot);
    };
    const int count = _roadSegmentsCount + _finishSegmentsCount;
    for (int i = 0; i < count; ++i) {
        // Pieces sit at their middles: with an offset of 10 the first two are at 5 and 15. The
        // boss platform below gets no such half step.
        place(i < _roadSegmentsCount ? _roadPrefab : _segmentPrefab, static_cast<float>(i) + 0.5f);
    }
    place(_bossPlatformPrefab, static_cast<float>(count));
    CollectPieces();
    SetUpPieces(_startHealthPoints);
}

void FinishWithPillarsGenerator::CollectPieces() {
    _roadControllers.clear();
    _segmentControllers.clear();
    for (const GameObject* piece : _segmentsRoot->Children()) {
        if (auto* segment = piece->GetComponent<SegmentController>()) {
            _segmentControllers.emplace_back(segment);
        } else if (auto* road = piece->GetComponent<RoadController>()) {
            _roadControllers.emplace_back(road);
        }
    }
    _bossBossPlatformController = _segmentsRoot->GetComponentInChildren<LevelElements::BossPlatformController>();
    // Emptiness has its own test, because a configured count of 0 would match an empty list, and
    // users of the row take its last segment.
    if (_segmentControllers.empty() || std::ssize(_segmentControllers) != _finishSegmentsCount ||
        std::ssize(_roadControllers) != _roadSegmentsCount || !_bossBossPlatformController) {
        throw std::invalid_argument("segmentsRoot must hold the given numbers of pieces, and a boss platform");
    }
}

void FinishWithPillarsGenerator::SetUpPieces(float firstHealthPoints) {
    int piece = 0;
    for (const Ref<RoadController>& road : _roadControllers) {
        road->SetColor(GetColor(++piece));
    }
    float healthPoints = firstHealthPoints;
    for (const Ref<SegmentController>& segment : _segmentControllers) {
        // The running value keeps its fraction and is rounded down just for the segment: 3 with a
        // multiplier of 1.5 gives 3, 4, 6, 10, where rounding at each step would end in 9.
        segment->Initialize(Math::FloorToInt(healthPoints), GetColor(++piece));
        healthPoints *= _healthPointsMultiplier;
    }
}

Color FinishWithPillarsGenerator::GetColor(int piece) const {
    return _colorGradient.Evaluate(static_cast<float>(piece) /
                                   static_cast<float>(_finishSegmentsCount + _roadSegmentsCount));
}

} // namespace LevelElements
