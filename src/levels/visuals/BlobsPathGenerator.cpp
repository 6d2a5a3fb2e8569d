/*
 * Spreads copies of a prefab along a curve, checking the spacing on load because Generate divides
 * by it.
 */
#include "levels/visuals/BlobsPathGenerator.h"

#include "engine/assets/Fields.h"
#include "engine/paths/BezierPath.h"

using namespace Engine;

namespace LevelElements {

void BlobsPathGenerator::Describe(Fields& fields) {
    fields("pathComponent", _pathComponent)("blobPrefab", _blobPrefab)("distanceBetweenNodes", _distanceBetweenNodes);
}

void BlobsPathGenerator::OnLoaded() {
    if (_distanceBetweenNodes <= 0.0f) {
        throw std::invalid_argument("the distance between blobs must be above 0");
    }
}

void BlobsPathGenerator::Generate() {
    // The exchange empties the buffer before the new blobs go in, and references that are already
    // null are skipped.
    for (const Ref<GameObject>& blob : std::exchange(_blobsBuffer, {})) {
        if (blob) {
            Destroy(*blob);
        }
    }
    // Length 10 at spacing 3 gives 3 blobs, at 0, 3 and 6; a curve shorter than the spacing gets
    // none.
    const int count = Math::FloorToInt(_pathComponent->Length() / _distanceBetweenNodes);
    for (int i = 0; i < count; ++i) {
        const Vector3 position = _pathComponent->PointAtDistance(static_cast<float>(i) * _distanceBetweenNodes);
        _blobsBuffer.emplace_back(Instantiate(_blobPrefab, position, Quaternion::Identity, &Host()));
    }
}

} // namespace LevelElements
