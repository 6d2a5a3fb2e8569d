/*
 * Shows one snake by turning its node list into a tube mesh and steering a head model along the
 * first node's direction. Initialize has to come first, as it creates the builder and the mesh
 * that UpdateView, ApplyMeshChanges and Slice use. UpdateView hands the nodes to the builder, and
 * ApplyMeshChanges then copies the finished result into the one mesh that the renderer keeps.
 * Slice cuts from that shown mesh, not from the nodes. Head scaling runs apart from this, as a
 * coroutine or a tween sequence.
 */
#include "snake/view/SnakeView.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "framework/configs/CounterNProgressBarConfig.h"
#include "framework/helpers/Extensions.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"
#include "framework/routines/ICoroutineRunnerService.h"
#include "snake/config/SnakeConfig.h"
#include "snake/head/SnakeHead.h"
#include "snake/level/SnakeLevelPlaneController.h"
#include "snake/view/SnakeMeshBuilder.h"

namespace Snake {

using namespace Engine;

namespace {

/// The rings of a tube from `firstRing` on, as a tube of their own. Null when there are none.
MeshPtr CopyRings(const Mesh& tube, int firstRing, int pointsInRing) {
    // Vertices lie ring after ring, so the end of the array is the end of the tube. With 40
    // vertices, 8 to a ring and firstRing 3, 5 - 3 = 2 rings remain and the last 16 vertices are
    // copied.
    const int ringCount = static_cast<int>(tube.Vertices().size()) / pointsInRing - firstRing;
    if (ringCount <= 0) {
        return nullptr;
    }
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    for (const MeshVertex& vertex : std::span(tube.Vertices()).last(ringCount * pointsInRing)) {
        positions.push_back(vertex.position);
        uvs.push_back(vertex.uv);
    }
    std::vector<int> triangles(GenerateMeshJob::IndexCount(ringCount, pointsInRing));
    // The indices are made anew, because those of the whole tube count from its first vertex and
    // the piece counts from its own.
    GenerateMeshJob::Triangulate(ringCount, pointsInRing, triangles);
    auto piece = std::make_shared<Mesh>();
    piece->SetGeometry(positions, uvs, triangles);
    return piece;
}

} // namespace

// The snake object, the config and the runner are held by reference, so they must outlive the
// view.
SnakeView::SnakeView(GameObject& snake, const Configs::SnakeConfig& snakeConfig,
                     Infrastructure::ICoroutineRunnerService& coroutineRunner)
    : _snake(snake), _config(snakeConfig), _coroutineRunner(coroutineRunner),
      _snakeMeshRenderer(snake.RequireComponent<MeshRenderer>()), _head(snake.GetComponentInChildren<SnakeHead>()),
      _levelPlaneController(snake.GetComponentInChildren<UI::SnakeLevelPlaneController>(true)),
      _defaultScale(snakeConfig.ScaleForTheFirstLevel) {}

// Defined here, where SnakeMeshBuilder is a complete type, as the unique_ptr needs in order to
// delete it.
SnakeView::~SnakeView() = default;

void SnakeView::Initialize() {
    _meshBuilder = std::make_unique<SnakeMeshBuilder>(_config.VerticesInNode, _config.UVRect, _config.Diameter,
                                                      _config.DiameterMultiplier(), _snake);
    _head->Initialize(_config.MinLookLerpSpeed, _config.MaxLookLerpSpeed, _config.LookLerpThreshold);
    _mesh = std::make_shared<Mesh>();
    _snakeMeshRenderer->SetMesh(_mesh);
}

void SnakeView::UpdateView(const SnakeNodes& nodes, Vector3 upVector) {
    _meshBuilder->BuildMesh(nodes);
    // The list must not be empty, since its first node decides where the head looks.
    const Vector3 direction = nodes.at(0).Direction;
    _head->SetLookTarget(Quaternion::LookRotation(direction, upVector), direction);
}

void SnakeView::ApplyMeshChanges() {
    // Null leaves the last geometry on show.
    if (const GenerateMeshJob* built = _meshBuilder->GetNewMesh()) {
        _mesh->SetGeometry(built->Vertices, built->UVs, built->Triangles);
    }
}

void SnakeView::Dispose() {
    Tweens::Kill(this);
    _scaleHeadCoroutine.Stop();
    // There is no builder before Initialize.
    if (_meshBuilder) {
        _meshBuilder->Dispose();
    }
}

void SnakeView::Slice(const SnakeNodes& nodes, int startSlicedNodeIndex) {
    if (startSlicedNodeIndex < 0 || startSlicedNodeIndex >= std::ssize(nodes)) {
        return;
    }
    // The node index serves directly as the ring index, so this relies on the tube having one ring
    // for each node.
    MeshPtr piece = CopyRings(*_mesh, startSlicedNodeIndex, _meshBuilder->PointsInRing());
    if (!piece) {
        return;
    }
    GameObject& slicedPart = GameObject::Create(SLICED_PART_NAME, _snake.Parent());
    slicedPart.SetPosition(_snake.Position());
    auto& renderer = slicedPart.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(piece));
    if (const MaterialPtr material = _snakeMeshRenderer->SharedMaterial()) {
        // The piece gets its own clone, so changing its material does not recolour the snake.
        renderer.SetMaterial(material->Clone());
    }
}

void SnakeView::SetHeadScaleLerp(float newScale, bool force) {
    // Stopped even when forced, or the running easing would overwrite the new scale on its next
    // frame.
    _scaleHeadCoroutine.Stop();
    if (force) {
        HeadTransform().SetLocalScale(HeadScaleFor(newScale));
    } else {
        _scaleHeadCoroutine = _coroutineRunner.StartCoroutine(Coroutine_ScaleHead(HeadScaleFor(newScale)));
    }
}

void SnakeView::SetHeadScale(float newScale, bool force) {
    if (force) {
        HeadTransform().SetLocalScale(HeadScaleFor(newScale));
        return;
    }
    // While a sequence is active, new scales are appended and play after those already queued. A
    // finished one is replaced. It carries this view as its id, and Dispose kills tweens by the
    // view.
    if (!_scaleHeadSequence.IsActive()) {
        _scaleHeadSequence = Tweens::MakeSequence(this);
        _scaleHeadSequence.SetId(this);
    }
    _scaleHeadSequence.Append(
        Tweens::Scale(HeadTransform(), HeadScaleFor(newScale), _config.HeadScaleSpeed).SetEase(_config.HeadScaleCurve));
}

void SnakeView::OpenMouth() {
    _head->OpenMouth();
}

void SnakeView::CloseMouth() {
    _head->CloseMouth();
}

void SnakeView::StartFail() {
    _head->StartFail();
}

void SnakeView::SetUseHardHeadLookDirection(bool isHard) {
    _head->SetHardLookDirection(isHard);
}

SnakeHead& SnakeView::Head() const {
    return *_head;
}

GameObject& SnakeView::HeadTransform() const {
    return _head->Host();
}

void SnakeView::MountHat(const PrefabPtr& hat) {
    // Clears the mount point first, so hats do not pile up.
    RemoveHat();
    Instantiate(hat, &_head->HeadMountPoint());
}

void SnakeView::RemoveHat() {
    Infrastructure::TransformEx::Clear(_head->HeadMountPoint());
}

void SnakeView::SetMaterial(MaterialPtr bodyMat, MaterialPtr headMat) {
    SetHeadTexture(std::move(headMat));
    _snakeMeshRenderer->SetMaterial(std::move(bodyMat));
}

void SnakeView::SetHeadTexture(MaterialPtr headMaterial) {
    _head->HeadRenderers().SetMaterial(std::move(headMaterial), SnakeHead::SkinSlot);
}

void SnakeView::RefreshCounterColor(const std::string& skinKey) {
    if (const auto* entry = GetResourcesService().CounterNProgressBarConfig()[skinKey]) {
        _levelPlaneController->RefreshColor(entry->CounterColor);
    }
}

Infrastructure::ResourcesService& SnakeView::GetResourcesService() const {
    return Infrastructure::Resolve<Infrastructure::ResourcesService>();
}

Vector3 SnakeView::HeadScaleFor(float newScale) const {
    // With a default of 1 and a maximum of 3, a newScale of 0.5 gives 1.5, while 4 is cut from 5
    // to 3.
    return Vector3::Uniform(Math::Clamp(_defaultScale + newScale, 0.0f, _config.MaxSnakeScale));
}

Routine SnakeView::Coroutine_ScaleHead(Vector3 target) {
    const Vector3 start = HeadTransform().LocalScale();
    for (float t = 0.0f; t <= 1.0f;) {
        co_await EndOfFrame();
        t += Time::DeltaTime() * _config.HeadScaleSpeed;
        // The curve scales the progress instead of replacing it: at t = 0.5 a curve value of 0.8
        // gives a weight of 0.4.
        HeadTransform().SetLocalScale(Lerp(start, target, t * _config.HeadScaleCurve.Evaluate(t)));
    }
    // The last step can pass 1 and the curve need not end at 1, so the exact target is set here.
    HeadTransform().SetLocalScale(target);
}

} // namespace Snake
