/*
 * Flattens trees of canvas objects into one list that runs from back to front. Collect walks down
 * from a canvas, handing each child a copy of its parent's element, so rectangle, clip, alpha,
 * presses and order are inherited without touching siblings. A stable sort by order then lifts
 * overriding canvases while equal orders keep the order of the walk.
 */
#include "engine/ui/UiElements.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// `element` comes in as the parent's.
void Collect(GameObject& object, UiElement element, UiElements& elements) {
    element.object = &object;
    bool clips = false;
    for (const Component* component : object.Components()) {
        // These classes are final, and comparing types is much cheaper than casting.
        const std::type_info* type = &typeid(*component);
        // An object without a RectTransform keeps its parent's rectangle.
        if (type == &typeid(RectTransform)) {
            element.rect = static_cast<const RectTransform*>(component)->LocalRect();
        } else if (type == &typeid(Canvas)) {
            const auto* canvas = static_cast<const Canvas*>(component);
            // Leaving before the element is added hides the whole branch, children included.
            if (!canvas->IsEnabled()) {
                return;
            }
            if (canvas->OverrideSorting()) {
                element.sortingOrder = canvas->SortingOrder();
            }
        } else if (type == &typeid(CanvasGroup) && component->IsEnabled()) {
            const auto* group = static_cast<const CanvasGroup*>(component);
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Presses, once refused by a group,
            // stay refused for everything below it.
            element.alpha *= Math::Clamp01(group->Alpha());
            element.takesPresses = element.takesPresses && group->TakesPresses();
        } else if (type == &typeid(RectMask)) {
            clips = component->IsEnabled();
        }
    }
    // Waits until all components are seen, because the mask may come before the RectTransform
    // whose rectangle it needs. The mask clips its own object too.
    if (clips) {
        element.clip = element.clip ? Intersection(*element.clip, element.ScreenBounds()) : element.ScreenBounds();
    }
    // Added before its children, so they are drawn over it.
    elements.push_back(element);
    for (GameObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            Collect(*child, element, elements);
        }
    }
}

void Append(const Canvas& canvas, UiElements& elements) {
    Collect(canvas.Host(), {.rect = RectOf(canvas.Host()), .sortingOrder = canvas.SortingOrder()}, elements);
}

void SortByOrder(UiElements& elements) {
    // Sorting is needed only when some canvas overrides its order out of step with the walk.
    if (!std::ranges::is_sorted(elements, {}, &UiElement::sortingOrder)) {
        std::ranges::stable_sort(elements, {}, &UiElement::sortingOrder);
    }
}

} // namespace

Rect UiElement::ScreenBounds() const {
    const Bounds bounds =
        Bounds{Vector3::FromXY(rect.min), Vector3::FromXY(rect.max)}.Transformed(object->LocalToWorld());
    return {bounds.min.XY(), bounds.max.XY()};
}

bool UiElement::IsOnScreen() const {
    const Rect screen{{0.0f, 0.0f}, {Screen::Width, Screen::Height}};
    const Vector2 overlap = Intersection(ScreenBounds(), Intersection(screen, clip.value_or(screen))).Size();
    // Rectangles that merely touch have a size of zero and still count, as does an element of no
    // width.
    return overlap.x >= 0.0f && overlap.y >= 0.0f;
}

bool UiElement::Contains(Vector2 screenPoint) const {
    if (clip && !clip->Contains(screenPoint)) {
        return false;
    }
    // Solved in the plane of the screen, so that the scale along z does not matter.
    const Matrix4& matrix = object->LocalToWorld();
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const Vector2 right = matrix.Column(0).XY();
    const Vector2 up = matrix.Column(1).XY();
    const Vector2 offset = screenPoint - matrix.Column(3).XY();
    const float area = cross(right, up);
    // Cramer's rule for offset = x * right + y * up. With right (2, 0), up (0, 2) and offset (3,
    // 1) the area is 4 and the local point (1.5, 0.5). An area of zero means the object is seen
    // edge-on or scaled to nothing, so no point hits it.
    return area != 0.0f && rect.Contains(Vector2{cross(offset, up), cross(right, offset)} / area);
}

void CollectScreenElements(UiElements& elements) {
    std::vector<const Canvas*> canvases;
    Canvas::All().ForEach([&](const Canvas& canvas) {
        if (canvas.CoversScreen()) {
            canvases.push_back(&canvas);
        }
    });
    // Between equal orders the younger canvas is on top, whichever was enabled last.
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return canvas->Host().InstanceId(); });
    elements.clear();
    for (const Canvas* canvas : canvases) {
        Append(*canvas, elements);
    }
    SortByOrder(elements);
}

void CollectElements(const Canvas& canvas, UiElements& elements) {
    elements.clear();
    Append(canvas, elements);
    SortByOrder(elements);
}

} // namespace Engine
