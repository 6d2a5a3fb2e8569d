/*
 * Paints the graphics of all shown canvases into quad batches, in one pass for the world and one
 * for the screen. World canvases are gathered and painted one by one, each as its own group, while
 * screen canvases share a single sorted list split into layers. Both passes refill the same
 * `_elements`, so its contents last only until the next gathering.
 */
#include "engine/ui/UiOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// In world units, for whatever of a canvas reaches beyond its rectangle.
constexpr float CullingMargin = 3.0f;

/// Turns a canvas about its own position until it lies parallel to the screen.
Matrix4 TurnToCamera(const GameObject& canvas, const Camera& camera) {
    // Applied after the canvas's own rotation, this leaves exactly the camera's.
    const Quaternion turn = camera.Host().Rotation() * canvas.Rotation().Inverse();
    // The translation keeps the canvas in place: p goes to turn * p + p - turn * p = p.
    return Matrix4::TRS(canvas.Position() - turn * canvas.Position(), turn, Vector3::One);
}

} // namespace

void UiOverlay::DrawWorld(WorldQuads& quads) {
    Canvas::All().ForEach([&](const Canvas& canvas) {
        if (canvas.IsWorldSpace() && canvas.IsOutermost()) {
            DrawInWorld(canvas, quads);
        }
    });
}

void UiOverlay::DrawScreen(ScreenQuads& quads) {
    CollectScreenElements(_elements);
    std::optional<int> layer;
    for (const UiElement& element : _elements) {
        // The empty optional differs from every order, so the first element opens a layer too. As
        // the list is sorted, each order opens just one.
        if (layer != element.sortingOrder) {
            layer = element.sortingOrder;
            quads.BeginLayer(*layer);
        }
        if (element.IsOnScreen()) {
            quads.SetClip(element.clip);
            Paint(element, element.object->LocalToWorld(), quads);
        }
    }
}

void UiOverlay::DrawInWorld(const Canvas& canvas, WorldQuads& quads) {
    const GameObject& host = canvas.Host();
    // The full diagonal, not half of it, so that the sphere still covers the rectangle when the
    // host's position is at a corner.
    const float radius = host.LocalToWorld().MultiplyVector(Vector3::FromXY(RectOf(host).Size())).Magnitude();
    if (!quads.BeginGroup(host.Position(), radius + CullingMargin, canvas.IsOnTop())) {
        return;
    }
    const Camera* camera = Camera::Main();
    // One turn for the whole canvas keeps its children in their places relative to each other.
    const Matrix4 turn = canvas.FacesCamera() && camera ? TurnToCamera(host, *camera) : Matrix4{};
    CollectElements(canvas, _elements);
    for (const UiElement& element : _elements) {
        Paint(element, turn * element.object->LocalToWorld(), quads);
    }
}

void UiOverlay::Paint(const UiElement& element, const Matrix4& localToWorld, QuadBatch& quads) {
    for (Component* component : element.object->Components()) {
        Graphic* graphic = dynamic_cast<Graphic*>(component);
        // Several graphics on one object are painted in component order; fully transparent ones
        // are skipped.
        if (graphic && graphic->IsEnabled() && graphic->Alpha() * element.alpha > 0.0f) {
            Painter painter(quads, _font, localToWorld, element.alpha);
            graphic->Paint(painter, element.rect);
        }
    }
}

} // namespace Engine
