/*
 * Works out what a player could press or read at this moment. Buttons() gathers the screen's
 * elements and probes those that answer taps for a point where nothing else takes the press.
 * Texts() filters the same elements for visible text, then does so for world-space canvases, which
 * are judged through the main camera instead of by screen bounds.
 */
#include "playtest/Session.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr Rect ScreenRect{{0.0f, 0.0f}, {Screen::Width, Screen::Height}};

// An object without a Selectable gives a null control; the cast of null is null too, so the later
// calls are not reached.
bool AnswersTaps(const GameObject& object) {
    const Selectable* control = object.GetComponent<Selectable>();
    return dynamic_cast<const IPointerClickHandler*>(control) && control->IsEnabled() && control->IsInteractable();
}

/// The middle, unless that is covered or off the screen.
std::optional<Vector2> PressablePoint(const UiElement& element, const UiElements& screen) {
    constexpr float Shares[] = {0.5f, 0.2f, 0.8f};
    const Rect bounds = element.ScreenBounds();
    // Tries nine points, the middle height first: for bounds from (100, 200) that are 50 by 20,
    // these are (125, 210), (110, 210), (140, 210), then (125, 204) and so on.
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vector2 exact = bounds.min + Scale(bounds.Size(), {x, y});
            // Rounded before the test, so that the very point that is returned is the one that was
            // tried.
            const Vector2 point{std::round(exact.x), std::round(exact.y)};
            if (ScreenRect.Contains(point) && EventSystem::PressTargetAt(point, screen) == element.object) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// Judges by the object's position alone, not its extent. The depth check is needed because a point
// behind the camera can also project into the screen's rectangle.
bool IsInView(const UiElement& element) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const Vector3 point = camera->WorldToScreenPoint(element.object->Position());
    return point.z >= camera->NearPlane() && point.z <= camera->FarPlane() && ScreenRect.Contains(point.XY());
}

void AddTexts(const UiElements& elements, bool (*isInSight)(const UiElement&), std::vector<std::string>& texts) {
    for (const UiElement& element : elements) {
        const Text* text = element.object->GetComponent<Text>();
        // Text can be present yet unseen: its own alpha is multiplied by the element's, so zero in
        // either hides it, and a zero width scale does as well.
        if (text && text->IsEnabled() && !text->GetText().empty() && text->Alpha() * element.alpha > 0.0f &&
            element.object->LossyScale().x != 0.0f && isInSight(element)) {
            texts.push_back(text->PlainText());
        }
    }
}

} // namespace

std::vector<PressableButton> Session::Buttons() const {
    UiElements screen;
    CollectScreenElements(screen);
    std::vector<PressableButton> buttons;
    for (const UiElement& element : screen) {
        if (const auto point = AnswersTaps(*element.object) ? PressablePoint(element, screen) : std::nullopt) {
            buttons.push_back({element.object->Name(), *point});
        }
    }
    return buttons;
}

std::vector<std::string> Session::Texts() const {
    std::vector<std::string> texts;
    UiElements elements;
    CollectScreenElements(elements);
    const auto isOnScreen = [](const UiElement& element) { return element.IsOnScreen(); };
    AddTexts(elements, isOnScreen, texts);
    Canvas::All().ForEach([&](const Canvas& canvas) {
        if (canvas.IsWorldSpace() && canvas.IsOutermost()) {
            CollectElements(canvas, elements);
            AddTexts(elements, &IsInView, texts);
        }
    });
    return texts;
}

} // namespace Playtest
